// Names of the keyboard codes (kit key codes) as the settings file and the
// command line write them: "Up", "Z", "Enter", "F5", "KP8".
#pragma once

// The name of `code`, or nullptr for a code that has none (and cannot be
// bound).
const char* KeyCodeName(int code);
// The code of a name (case does not matter); -1 when none has it.
int KeyCodeOfName(const char* name);
