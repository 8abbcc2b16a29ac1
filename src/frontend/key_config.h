// The joypad key configuration: its file and its screen.
#pragma once

#include <cstdint>

// Where the game keeps the joypad bindings.
inline constexpr const char* KEY_CONFIG_PATH = "./mydat/save/KeyConfig.pkd";

// The widest mask a record's 8 characters hold: bits 0..26. A button of a
// higher bit is refused on the screen.
constexpr int KEY_CONFIG_HIGHEST_BIT = 26;

// Reads the key configuration file into gs.padMask, one 9-byte record per
// action; a short file fills the masks it holds and keeps the others.
// -1 when the file cannot be opened (nothing changed), else 0.
int LoadKeyConfig();
int LoadKeyConfigFrom(const char* path);

// Writes record `index` (0..6) of the file: index 0 starts a new file, 1..6
// append. The records are gathered until record 6 comes, and then replace
// the file whole (frame/game_file_writer.h), so an interrupted save never
// leaves a broken file; the folder is created when missing. false when the
// record was not taken (a record out of order) or the file not written.
bool SaveKeyConfigEntry(int32_t value, int index);
bool SaveKeyConfigEntryTo(const char* path, int32_t value, int index);

// The 9 or 10 bytes of record `index` (" %08d\n" for 0, "%08d\n" after);
// 0 when `index` is outside 0..6.
int FormatKeyConfigRecord(int32_t value, int index, char out[16]);

// The default joypad masks of the seven actions.
void SetDefaultPadMasks();

// One frame of the key configuration scene.
void KeyConfigScreen();
