/*
 * Builds the legend as cp932 text lines and draws them on a panel fitted to the widest one.
 * Keyboard names come from each action's two keys, joypad names from the masks in gs.padMask.
 * Nothing is cached: the lines are rebuilt on every draw, so a changed binding or a newly
 * connected joypad shows at once.
 */
#include "frontend/key_legend.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "frame/game_state.h"
#include "frame/input.h"
#include "frame/key_names.h"
#include "frame/kit.h"
#include "frontend/menu.h"

namespace {

constexpr int LINE_HEIGHT = 20;
constexpr int PANEL_MARGIN = 8;
constexpr int CHARACTER_WIDTH = 16;  // a full-width character of the menu font

struct NamedKey {
  int code;
  const char* name;
};
// Searched before KeyCodeName, so an entry here overrides the general name of its key.
constexpr NamedKey KEY_NAMES[] = {
    {KEY_UP, "\x81\xaa"},    {KEY_DOWN, "\x81\xab"}, {KEY_LEFT, "\x81\xa9"},
    {KEY_RIGHT, "\x81\xa8"}, {KEY_Z, "Z"},           {KEY_X, "X"},
    {KEY_RETURN, "Enter"},   {KEY_SPACE, "Space"},   {KEY_ESCAPE, "Esc"},
};

// The joypad's bits as the window kit reads a standard controller: the four
// directions of its pad and left stick, then its buttons from bit 4 on.
constexpr const char* PAD_BIT_NAMES[] = {
    "\x81\xab", "\x81\xa9", "\x81\xa8", "\x81\xaa",  // ↓ ← → ↑
    "A",        "B",        "X",        "Y",        "LB", "RB",
    "LT",       "RT",       "START",    "BACK",     "L3", "R3",
};
// Taken from the table's size, so the switch to numbered buttons in PadButtonName follows when a
// name is added.
constexpr int NAMED_PAD_BITS = int(sizeof PAD_BIT_NAMES / sizeof PAD_BIT_NAMES[0]);

const char* const SLASH = "\x81\x5e";                   // ／
const char* const GAP = "\x81\x40";                     // full-width space
const char* const NONE = "\x82\xc8\x82\xb5";            // なし
const char* const BUTTON = "\x83\x7b\x83\x5e\x83\x93";  // ボタン


// Adds text at the end of out within its total size, terminator included; what does not fit is cut
// off, and a full buffer is left as it is.
void Append(char* out, size_t size, const char* text) {
  const size_t used = std::strlen(out);
  if (used + 1 < size) std::snprintf(out + used, size - used, "%s", text);
}

// Width in pixels of a cp932 line in the menu font: half-width bytes 8,
// two-byte characters 16.
int LineWidth(const char* line) {
  int width = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(line); *p; ++p) {
    const bool lead = (*p >= 0x81 && *p <= 0x9f) || (*p >= 0xe0 && *p <= 0xfc);
    width += lead ? CHARACTER_WIDTH : CHARACTER_WIDTH / 2;
    // Skips the second byte, which can look like a half-width character: the slash is 81 5E and
    // would count 24 pixels instead of 16. The test of p[1] keeps a lone lead byte at the end from
    // stepping over the terminator. "Z／X" gives 8 + 16 + 8 = 32.
    if (lead && p[1]) ++p;
  }
  return width;
}

bool DirectionsAsDefault() {
  // In the order of the action indices 0 to 3: up, down, left, right.
  constexpr int32_t DEFAULTS[4] = {PAD_UP, PAD_DOWN, PAD_LEFT, PAD_RIGHT};
  for (int k = 0; k < 4; ++k)
    if (gs.padMask[k] != DEFAULTS[k]) return false;
  return true;
}

}  // namespace

const char* KeyDisplayName(int code) {
  for (const NamedKey& k : KEY_NAMES)
    if (k.code == code) return k.name;
  return KeyCodeName(code);
}

void ActionKeyNames(int action, char* out, size_t size) {
  if (size == 0) return;
  out[0] = '\0';
  const ActionKeys keys = KeysOfAction(action);
  for (int code : {keys.first, keys.second}) {
    const char* name = KeyDisplayName(code);
    // A key without a name is left out, and the slash goes in only after an earlier name, so no
    // stray separator appears.
    if (!name) continue;
    if (out[0] != '\0') Append(out, size, SLASH);
    Append(out, size, name);
  }
}

void PadButtonName(int32_t mask, char* out, size_t size) {
  if (size == 0) return;
  // Returning here for 0 also guarantees that the bit search below finds a set bit and ends.
  if (mask == -1 || mask == 0) {
    std::snprintf(out, size, "%s", NONE);
    return;
  }
  const uint32_t bits = uint32_t(mask);
  int bit = 0;
  while (!(bits & (1u << bit))) ++bit;
  // The default pause mask 4096 is bit 12, "START". Past the table, buttons are numbered from bit
  // 4 as button 1, hence bit - 3: bit 16 shows as 13 and bit 20 as 17.
  if (bit < NAMED_PAD_BITS)
    std::snprintf(out, size, "%s", PAD_BIT_NAMES[bit]);
  else
    std::snprintf(out, size, "%s%d", BUTTON, bit - 3);
}

int KeyLegendLines(char lines[KEY_LEGEND_LINES][KEY_LEGEND_LINE_BYTES]) {
  char reflect[32], attract[32], pause[32], arrows[4][32];
  ActionKeyNames(ACTION_REFLECT, reflect, sizeof reflect);
  ActionKeyNames(ACTION_ATTRACT, attract, sizeof attract);
  ActionKeyNames(ACTION_PAUSE, pause, sizeof pause);
  // Filled by action index, so the lines below can pick the arrows in their own order: left, up,
  // down, right.
  for (int k = 0; k < 4; ++k) ActionKeyNames(k, arrows[k], sizeof arrows[k]);
  int n = 0;
  // いどう：←↑↓→（２度押しで走る）
  std::snprintf(lines[n++], KEY_LEGEND_LINE_BYTES,
                "\x82\xa2\x82\xc7\x82\xa4\x81\x46%s%s%s%s"
                "\x81\x69\x82\x51\x93\x78\x89\x9f\x82\xb5\x82\xc5\x91\x96\x82\xe9\x81\x6a",
                arrows[ACTION_LEFT], arrows[ACTION_UP], arrows[ACTION_DOWN], arrows[ACTION_RIGHT]);
  // はんしゃ・けってい：Z　すいよせ：X／Enter　ポーズ：Space／Esc
  std::snprintf(lines[n++], KEY_LEGEND_LINE_BYTES,
                "\x82\xcd\x82\xf1\x82\xb5\x82\xe1\x81\x45\x82\xaf\x82\xc1\x82\xc4\x82\xa2\x81\x46%s"
                "\x81\x40\x82\xb7\x82\xa2\x82\xe6\x82\xb9\x81\x46%s"
                "\x81\x40\x83\x7c\x81\x5b\x83\x59\x81\x46%s",
                reflect, attract, pause);
  // ページ送り：Z／X／Enter
  std::snprintf(lines[n++], KEY_LEGEND_LINE_BYTES,
                "\x83\x79\x81\x5b\x83\x57\x91\x97\x82\xe8\x81\x46%s%s%s", reflect, SLASH, attract);
  if (CountJoypads() >= 1) {
    char padReflect[32], padAttract[32], padPause[32];
    PadButtonName(gs.padMask[ACTION_REFLECT], padReflect, sizeof padReflect);
    PadButtonName(gs.padMask[ACTION_ATTRACT], padAttract, sizeof padAttract);
    PadButtonName(gs.padMask[ACTION_PAUSE], padPause, sizeof padPause);
    char* line = lines[n++];
    // パッド　はんしゃ：X　すいよせ：A　ポーズ：START
    std::snprintf(line, KEY_LEGEND_LINE_BYTES,
                  "\x83\x70\x83\x62\x83\x68\x81\x40\x82\xcd\x82\xf1\x82\xb5\x82\xe1\x81\x46%s"
                  "\x81\x40\x82\xb7\x82\xa2\x82\xe6\x82\xb9\x81\x46%s"
                  "\x81\x40\x83\x7c\x81\x5b\x83\x59\x81\x46%s",
                  padReflect, padAttract, padPause);
    // Directions are listed only when at least one differs from its default. All four then follow
    // on the same line, each as the keyboard name directly followed by the joypad name.
    if (!DirectionsAsDefault()) {
      Append(line, KEY_LEGEND_LINE_BYTES, GAP);
      for (int k : {ACTION_LEFT, ACTION_UP, ACTION_DOWN, ACTION_RIGHT}) {
        char name[32];
        PadButtonName(gs.padMask[k], name, sizeof name);
        Append(line, KEY_LEGEND_LINE_BYTES, arrows[k]);
        Append(line, KEY_LEGEND_LINE_BYTES, name);
      }
    }
  }
  return n;
}

void DrawKeyLegend(int x, int y) {
  char lines[KEY_LEGEND_LINES][KEY_LEGEND_LINE_BYTES];
  const int n = KeyLegendLines(lines);
  int width = 0;
  for (int i = 0; i < n; ++i)
    if (LineWidth(lines[i]) > width) width = LineWidth(lines[i]);
  // The panel reaches beyond the text on all sides, so callers must leave room around (x, y). The
  // event pause menu passes (496, 202): the panel starts at (488, 194), below the menu panel's
  // bottom edge at 176, and ends at 266 with three lines or 286 with four.
  DrawMenuPanel(x - PANEL_MARGIN, y - PANEL_MARGIN, x + width + PANEL_MARGIN,
                y + n * LINE_HEIGHT + PANEL_MARGIN - 4);
  for (int i = 0; i < n; ++i)
    DrawOutlinedText(x, y + i * LINE_HEIGHT, MakeColor(230, 230, 210), lines[i]);
}
