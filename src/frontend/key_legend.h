// The key legend: which keyboard keys and joypad buttons do what, drawn
// where a player needs it (the title screen, the pause menu). The joypad's
// buttons are read from the key configuration in force.
#pragma once

#include <cstddef>
#include <cstdint>

// The name a key is shown by: arrows as arrows, others as the settings
// file names them ("Enter", "A"); nullptr for a key with no name.
const char* KeyDisplayName(int code);

// The keyboard keys of an action, "X／Enter" (cp932); "" for no action.
void ActionKeyNames(int action, char* out, size_t size);

// The joypad button of a binding mask, named by its lowest bit: "A", "START",
// "↓" (a stick or pad direction), "ボタン17" past the named ones; "なし"
// (none) for -1 or 0.
void PadButtonName(int32_t mask, char* out, size_t size);

// The legend's lines (cp932), the joypad's line only while one is
// connected; returns the number of lines written (at most KEY_LEGEND_LINES).
constexpr int KEY_LEGEND_LINES = 4;
constexpr size_t KEY_LEGEND_LINE_BYTES = 160;
int KeyLegendLines(char lines[KEY_LEGEND_LINES][KEY_LEGEND_LINE_BYTES]);

// Draws the legend on its own panel, its first line's top left at (x, y).
void DrawKeyLegend(int x, int y);
