#include "frame/text_file.h"

#include <fstream>
#include <sstream>

bool ReadWholeFile(const std::string& path, std::string& text, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  if (!in || !(content << in.rdbuf())) {
    error = "cannot read " + path;
    return false;
  }
  text = content.str();
  return true;
}
