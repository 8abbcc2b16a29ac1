// The IPA font that stands in for each face the game names (its Japanese
// Windows faces), shared by the lookups: the file, the folder Debian's
// package installs it in, and the web page's renamed subset of it, if any
// (the IPA licence asks a changed font to carry another name).
#pragma once

struct FaceFont {
  const char* face;     // UTF-8, as the game names it
  const char* file;     // the IPA font file
  const char* package;  // its folder under /usr/share/fonts/opentype
  const char* subset;   // the web page's subset file, or null
};

inline constexpr FaceFont FACE_FONTS[] = {
    // The story texts are placed at a fixed pitch: the fixed-pitch IPAMincho
    // fills it, where the proportional IPAPMincho left holes between narrow kana.
    {"MS P明朝", "ipam.ttf", "ipafont-mincho", "mincho-subset.ttf"},
    {"MS 明朝", "ipam.ttf", "ipafont-mincho", "mincho-subset.ttf"},
    {"MS ゴシック", "ipag.ttf", "ipafont-gothic", "gothic-subset.ttf"},
    {"MS Pゴシック", "ipagp.ttf", "ipafont-gothic", nullptr},
    {"メイリオ", "ipaexg.ttf", "ipaexfont-gothic", "ex-gothic-subset.ttf"},
};
