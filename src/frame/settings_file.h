// The settings file: the player's settings as text, one "name = value" a
// line under a version line, with a comment above each saying what it does.
// The same names and values are taken by the command line's --setting.
//
// A setting the file does not name, or names with a value that does not
// parse, keeps its default; one line on standard error names them all. A
// file that is not a settings file of this version (or is too large) is not
// read at all. Nothing here ever touches the save file.
#pragma once

#include <string>

#include "frame/settings.h"

// Where the game keeps its settings: the save folder, beside the save.
inline constexpr const char* SETTINGS_PATH = "./mydat/save/settings.txt";
inline constexpr const char* SETTINGS_VERSION_LINE = "ruka-settings 1";

// Sets the setting `name` to the text `value` ("music-volume", "200").
// false with a one-line reason in `why`; `settings` then keeps its value.
bool ApplySetting(PlayerSettings& settings, const std::string& name, const std::string& value,
                  std::string& why);
// The same from "name=value" (the command line's form).
bool ApplySettingAssignment(PlayerSettings& settings, const std::string& assignment,
                            std::string& why);

// The text of one setting's value as the file writes it; empty for an
// unknown name.
std::string SettingValueText(const PlayerSettings& settings, const std::string& name);
// The setting names, in the file's order (nullptr past the last).
const char* SettingName(int index);
// One line per setting for --help: "  name=VALUES  what it does".
std::string SettingsHelpText();

// Reads a settings file's text into `settings` (which should hold the
// defaults). `complaint` gets what was wrong, without the file's name, or
// stays empty.
void ReadSettingsText(const std::string& text, PlayerSettings& settings, std::string& complaint);
// The whole file for `settings`, comments included.
std::string FormatSettingsText(const PlayerSettings& settings);

// The same with a file. Loading a missing file leaves the defaults and says
// nothing; a damaged one says one line, led by "settings: " and its path.
void LoadSettingsFrom(const char* path, PlayerSettings& settings);
// false (with a line on standard error) when the file was not replaced.
bool SaveSettingsTo(const char* path, const PlayerSettings& settings);

// The game's own file in the save folder, into and from `playerSettings`.
// Saving writes only after the file was loaded this way (the launcher and
// the tests never replace a player's file) and while saves are kept.
void LoadSettingsFile();
void SaveSettingsFile();
