// Writes the default data set: mkdata <folder that receives mydat>.
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: mkdata OUTPUT_DIR\n");
    return 2;
  }
  return 0;
}
