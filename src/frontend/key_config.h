// The joypad key configuration: its file and its screen.
#pragma once

// Reads ./mydat/save/KeyConfig.pkd into gs.padMask. -1 when the file is missing.
int LoadKeyConfig();
// The default joypad masks of the seven actions.
void SetDefaultPadMasks();
// One frame of the key configuration scene.
void KeyConfigScreen();
