// Where there is no fontconfig (Windows, the web page): the IPA font files
// shipped in the folder "fonts" beside the program, one for each face the
// game names, or the web page's subsets of them (renamed, as the IPA licence
// asks of a changed font).
#include <SDL.h>

#include <cstdio>

#include "backends/sdl/font_lookup.h"

namespace {

struct FaceFile {
  const char* face;
  const char* file;
};

constexpr FaceFile FACE_FILES[] = {
    {"MS P明朝", "ipamp.ttf"},
    {"MS P明朝", "p-mincho-subset.ttf"},
    {"MS 明朝", "ipam.ttf"},
    {"MS ゴシック", "ipag.ttf"},
    {"MS ゴシック", "gothic-subset.ttf"},
    {"MS Pゴシック", "ipagp.ttf"},
    {"メイリオ", "ipaexg.ttf"},
    {"メイリオ", "ex-gothic-subset.ttf"},
};

std::string FontFolder() {
  char* base = SDL_GetBasePath();
  std::string folder = base ? std::string(base) + "fonts/" : std::string("fonts/");
  SDL_free(base);
  return folder;
}

bool Readable(const std::string& path) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return false;
  SDL_RWclose(file);
  return true;
}

}  // namespace

std::string FindFontFile(const std::string& utf8Face) {
  const std::string folder = FontFolder();
  for (const FaceFile& f : FACE_FILES)
    if (utf8Face == f.face && Readable(folder + f.file)) return folder + f.file;
  for (const FaceFile& f : FACE_FILES) {
    if (!Readable(folder + f.file)) continue;
    std::fprintf(stderr, "kit: no font for \"%s\"; using %s\n", utf8Face.c_str(), f.file);
    return folder + f.file;
  }
  std::fprintf(stderr, "kit: no font in %s\n", folder.c_str());
  return "";
}
