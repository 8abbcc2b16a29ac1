// Resolves the game's font faces (its Japanese Windows faces) to font files
// of the IPA fonts: installed ones found through fontconfig, with our own
// aliases (font_lookup_fontconfig.cpp), or the files shipped beside the
// program (font_lookup_bundled.cpp).
#pragma once

#include <string>

// The file of the font for `utf8Face`; when the face (or its alias) is not
// installed, any font covering Japanese, with one line of warning. "" when
// there is no Japanese font at all.
std::string FindFontFile(const std::string& utf8Face);

// Where fontconfig is used: its answer alone, without the shortcut to the
// files Debian's IPA packages install.
std::string FindFontFileThroughFontconfig(const std::string& utf8Face);
