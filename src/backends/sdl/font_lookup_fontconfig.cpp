#include "backends/sdl/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "backends/sdl/face_fonts.h"

namespace {

// Found in the folders of Debian's IPA font packages, the first choices of
// the aliases below, a face needs no fontconfig, whose set-up (its whole
// configuration and font caches) costs more at start-up than opening all
// the game's fonts.
constexpr char PACKAGE_FOLDERS[] = "/usr/share/fonts/opentype/";

// Strong aliases: the named face is replaced by the IPA face, ahead of
// anything the system configuration prefers.
const char FONT_ALIASES[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <match target="pattern">
    <test name="family"><string>MS P明朝</string></test>
    <edit name="family" mode="prepend" binding="strong"><string>IPAMincho</string><string>IPAexMincho</string></edit>
  </match>
  <match target="pattern">
    <test name="family"><string>MS 明朝</string></test>
    <edit name="family" mode="prepend" binding="strong"><string>IPAMincho</string><string>IPAexMincho</string></edit>
  </match>
  <match target="pattern">
    <test name="family"><string>MS ゴシック</string></test>
    <edit name="family" mode="prepend" binding="strong"><string>IPAGothic</string><string>IPAexGothic</string></edit>
  </match>
  <match target="pattern">
    <test name="family"><string>MS Pゴシック</string></test>
    <edit name="family" mode="prepend" binding="strong"><string>IPAPGothic</string><string>IPAexGothic</string></edit>
  </match>
  <match target="pattern">
    <test name="family"><string>メイリオ</string></test>
    <edit name="family" mode="prepend" binding="strong"><string>IPAexGothic</string><string>IPAGothic</string></edit>
  </match>
</fontconfig>
)";

FcConfig* Config() {
  static FcConfig* config = [] {
    FcConfig* c = FcInitLoadConfigAndFonts();
    if (c &&
        !FcConfigParseAndLoadFromMemory(c, reinterpret_cast<const FcChar8*>(FONT_ALIASES), FcTrue))
      std::fprintf(stderr, "kit: the font aliases did not load\n");
    return c;
  }();
  return config;
}

// The best match for `pattern` when it covers Japanese (hiragana A), else "".
std::string MatchJapanese(FcPattern* pattern) {
  std::string file;
  FcConfig* config = Config();
  if (!config || !pattern) return file;
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  if (match) {
    FcChar8* path = nullptr;
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch &&
        FcCharSetHasChar(chars, 0x3042) &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
      file = reinterpret_cast<const char*>(path);
    FcPatternDestroy(match);
  }
  return file;
}

}  // namespace

std::string FindFontFile(const std::string& utf8Face) {
  for (const FaceFont& f : FACE_FONTS) {
    if (utf8Face != f.face) continue;
    const std::string file = std::string(PACKAGE_FOLDERS) + f.package + "/" + f.file;
    if (access(file.c_str(), R_OK) == 0) return file;
  }
  return FindFontFileThroughFontconfig(utf8Face);
}

std::string FindFontFileThroughFontconfig(const std::string& utf8Face) {
  FcPattern* named = FcPatternCreate();
  FcPatternAddString(named, FC_FAMILY, reinterpret_cast<const FcChar8*>(utf8Face.c_str()));
  std::string file = MatchJapanese(named);
  FcPatternDestroy(named);
  if (!file.empty()) return file;
  std::fprintf(stderr, "kit: no font for \"%s\"; using another Japanese font\n", utf8Face.c_str());
  FcPattern* any = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
  file = MatchJapanese(any);
  if (any) FcPatternDestroy(any);
  return file;
}
