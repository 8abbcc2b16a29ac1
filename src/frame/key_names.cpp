/*
 * Translates keyboard codes to text names and back by scanning one shared table, so a name
 * returned for a code also leads back to that code. A code without a row has no name: 87 (KEY_F11)
 * gives nullptr.
 */
#include "frame/key_names.h"

#include <cctype>

namespace {

struct KeyName {
  int code;
  const char* name;
};

// The keys the window kits report (DirectInput numbering).
constexpr KeyName KEY_NAMES[] = {
    {1, "Esc"},
    {2, "1"},
    {3, "2"},
    {4, "3"},
    {5, "4"},
    {6, "5"},
    {7, "6"},
    {8, "7"},
    {9, "8"},
    {10, "9"},
    {11, "0"},
    {12, "Minus"},
    {13, "Equals"},
    {14, "Backspace"},
    {15, "Tab"},
    {16, "Q"},
    {17, "W"},
    {18, "E"},
    {19, "R"},
    {20, "T"},
    {21, "Y"},
    {22, "U"},
    {23, "I"},
    {24, "O"},
    {25, "P"},
    {26, "LeftBracket"},
    {27, "RightBracket"},
    {28, "Enter"},
    {29, "LeftCtrl"},
    {30, "A"},
    {31, "S"},
    {32, "D"},
    {33, "F"},
    {34, "G"},
    {35, "H"},
    {36, "J"},
    {37, "K"},
    {38, "L"},
    {39, "Semicolon"},
    {40, "Apostrophe"},
    {41, "Grave"},
    {42, "LeftShift"},
    {43, "Backslash"},
    {44, "Z"},
    {45, "X"},
    {46, "C"},
    {47, "V"},
    {48, "B"},
    {49, "N"},
    {50, "M"},
    {51, "Comma"},
    {52, "Period"},
    {53, "Slash"},
    {54, "RightShift"},
    {55, "KPMultiply"},
    {56, "LeftAlt"},
    {57, "Space"},
    {58, "CapsLock"},
    {59, "F1"},
    {60, "F2"},
    {61, "F3"},
    {62, "F4"},
    {63, "F5"},
    {64, "F6"},
    {65, "F7"},
    {66, "F8"},
    {67, "F9"},
    {68, "F10"},
    {71, "KP7"},
    {72, "KP8"},
    {73, "KP9"},
    {74, "KPMinus"},
    {75, "KP4"},
    {76, "KP5"},
    {77, "KP6"},
    {78, "KPPlus"},
    {79, "KP1"},
    {80, "KP2"},
    {81, "KP3"},
    {82, "KP0"},
    {83, "KPPeriod"},
    {88, "F12"},
    {156, "KPEnter"},
    {157, "RightCtrl"},
    {181, "KPDivide"},
    {184, "RightAlt"},
    {199, "Home"},
    {200, "Up"},
    {201, "PageUp"},
    {203, "Left"},
    {205, "Right"},
    {207, "End"},
    {208, "Down"},
    {209, "PageDown"},
    {210, "Insert"},
    {211, "Delete"},
};

// Compares without regard to case, so "kp8" matches "KP8". The casts matter because std::tolower
// is undefined for negative char values.
bool SameName(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (std::tolower(static_cast<unsigned char>(*a)) !=
        std::tolower(static_cast<unsigned char>(*b)))
      return false;
  // The loop stops at the end of the shorter string, so the names are equal only if both ended
  // there. "F1" against "F10" arrives here with a zero byte against '0' and fails.
  return *a == *b;
}

}  // namespace

const char* KeyCodeName(int code) {
  for (const KeyName& k : KEY_NAMES)
    if (k.code == code) return k.name;
  return nullptr;
}

// The argument is matched as text and not parsed as a number: "1" gives 2, the code of the key
// labelled 1. Null and unknown names both give -1.
int KeyCodeOfName(const char* name) {
  if (!name) return -1;
  for (const KeyName& k : KEY_NAMES)
    if (SameName(k.name, name)) return k.code;
  return -1;
}
