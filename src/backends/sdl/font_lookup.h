// Resolves the game's font faces to installed font files through fontconfig,
// with our own aliases for the faces the game names (its Japanese Windows
// faces) to the IPA fonts.
#pragma once

#include <string>

// The file of the font for `utf8Face`; when the face (or its alias) is not
// installed, any font covering Japanese, with one line of warning. "" when
// there is no Japanese font at all.
std::string FindFontFile(const std::string& utf8Face);
