// Where there is no fontconfig (Windows, the web page): the IPA font files
// shipped in the folder "fonts" beside the program, one for each face the
// game names, or the web page's subsets of them (renamed, as the IPA licence
// asks of a changed font).
#include <SDL.h>

#include <cstdio>
#include <initializer_list>

#include "backends/sdl/face_fonts.h"
#include "backends/sdl/font_lookup.h"

namespace {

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
  // The full font first, then the page's subset.
  auto shipped = [&](const FaceFont& f) -> std::string {
    for (const char* file : {f.file, f.subset})
      if (file && Readable(folder + file)) return file;
    return "";
  };
  for (const FaceFont& f : FACE_FONTS)
    if (utf8Face == f.face)
      if (std::string file = shipped(f); !file.empty()) return folder + file;
  for (const FaceFont& f : FACE_FONTS) {
    const std::string file = shipped(f);
    if (file.empty()) continue;
    std::fprintf(stderr, "kit: no font for \"%s\"; using %s\n", utf8Face.c_str(), file.c_str());
    return folder + file;
  }
  std::fprintf(stderr, "kit: no font in %s\n", folder.c_str());
  return "";
}
