// The options screen: volumes, display, keyboard keys, the way-finding cue,
// comfort options and assists, over the title or the pause menu. What it
// changes is in force at once and kept in the settings file.
//
// Its cursor and the key being rebound are its own, outside the game state:
// the screen changes settings, never the play.
#pragma once

// The rows: music, effects, display, scaling, lantern cue, shake, flashes,
// game speed, the two assists, one key row per action, back.
constexpr int OPTIONS_FIRST_KEY_ROW = 10;
constexpr int OPTIONS_ROWS = OPTIONS_FIRST_KEY_ROW + 7 + 1;

// Opens the screen; on closing, the menu's cursor returns to `returnRow`.
void OpenOptionsScreen(int returnRow);
bool OptionsScreenOpen();
// One frame of the open screen: draws it and acts on the controls.
void RunOptionsScreen();

// The pause menu's bars moved: the settings follow gs.bgmVolume and
// gs.seVolume, saved once left and right are let go.
void VolumesChanged();
// Saves changed settings when no direction is held (so a held bar writes
// once, not every frame). Called once a frame.
void SaveSettingsWhenSettled();
