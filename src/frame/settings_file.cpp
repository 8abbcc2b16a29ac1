/*
 * Turns the player's settings into text and back, driven by one table whose rows give a setting's
 * name, kind, allowed values and field. Loading checks the version line, then passes each
 * assignment through ApplySetting, which the NAME=VALUE form uses too; the results gather in a
 * copy that replaces the caller's settings at the end. Saving walks the same table and prints
 * values with SettingValueText, so the words there and in ApplySetting must match.
 * SaveSettingsFile writes nothing until LoadSettingsFile has run.
 */
#include "frame/settings_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frame/data_folders.h"
#include "frame/game_file_writer.h"
#include "frame/key_names.h"
#include "frame/regular_file.h"

namespace {

// A settings file is a few hundred bytes; far more is not one.
constexpr size_t MAX_FILE_BYTES = 64 * 1024;
// Measured on the raw line, so spaces at its ends count. Blank and comment lines are passed over
// before this test and may be longer.
constexpr size_t MAX_LINE_BYTES = 200;
// The complaint line stops naming things past this length.
constexpr size_t MAX_COMPLAINT_BYTES = 400;

// Picks the parser in ApplySetting and the wording in SettingValueText; a new kind needs a case in
// both.
enum Kind { VOLUME, SWITCH, DISPLAY, SCALING, SPEED, KEYS };

using IntField = int32_t& (*)(PlayerSettings&);
using FlagField = uint8_t& (*)(PlayerSettings&);

// One row of the table. VOLUME and SPEED need `number`, SWITCH, DISPLAY and SCALING need `flag`,
// KEYS needs `action`; they are used without a check, so a row lacking its own would crash or
// index wrongly. The accessors return references so that one function serves both reading and
// writing.
struct Setting {
  const char* name;
  Kind kind;
  const char* values;  // for the comment and --help
  const char* meaning;
  IntField number = nullptr;
  FlagField flag = nullptr;
  int action = -1;
};

// The order here is the order of the file, of the help text and of SettingName's indices.
const Setting SETTINGS[] = {
    {"music-volume", VOLUME, "0..255", "music volume (the pause menu's first bar)",
     [](PlayerSettings& s) -> int32_t& { return s.bgmVolume; }},
    {"effect-volume", VOLUME, "0..255", "sound effect volume (the pause menu's second bar)",
     [](PlayerSettings& s) -> int32_t& { return s.seVolume; }},
    {"display", DISPLAY, "window|fullscreen", "a window, or the whole screen (F11 switches too)",
     nullptr, [](PlayerSettings& s) -> uint8_t& { return s.fullscreen; }},
    {"scaling", SCALING, "sharp|smooth",
     "how the picture is scaled: sharp pixels, or smoothed (bilinear)", nullptr,
     [](PlayerSettings& s) -> uint8_t& { return s.smoothScaling; }},
    {"key.up", KEYS, "KEY[,KEY]", "keyboard keys of up", nullptr, nullptr, ACTION_UP},
    {"key.down", KEYS, "KEY[,KEY]", "keyboard keys of down", nullptr, nullptr, ACTION_DOWN},
    {"key.left", KEYS, "KEY[,KEY]", "keyboard keys of left", nullptr, nullptr, ACTION_LEFT},
    {"key.right", KEYS, "KEY[,KEY]", "keyboard keys of right", nullptr, nullptr, ACTION_RIGHT},
    {"key.attract", KEYS, "KEY[,KEY]", "keyboard keys of the attract tornado", nullptr, nullptr,
     ACTION_ATTRACT},
    {"key.reflect", KEYS, "KEY[,KEY]", "keyboard keys of the reflect field and of confirm", nullptr,
     nullptr, ACTION_REFLECT},
    {"key.pause", KEYS, "KEY[,KEY]", "keyboard keys of pause", nullptr, nullptr, ACTION_PAUSE},
    {"lantern-cue", SWITCH, "on|off", "Ruka's lantern shows the way on", nullptr,
     [](PlayerSettings& s) -> uint8_t& { return s.lanternCue; }},
    {"screen-shake", SWITCH, "on|off", "the screen shakes at heavy blows", nullptr,
     [](PlayerSettings& s) -> uint8_t& { return s.screenShake; }},
    {"reduce-flashes", SWITCH, "on|off", "bright flashes are softened", nullptr,
     [](PlayerSettings& s) -> uint8_t& { return s.reduceFlashes; }},
    {"game-speed", SPEED, "100|80|60", "game speed in percent (the game runs slower, not easier)",
     [](PlayerSettings& s) -> int32_t& { return s.gameSpeed; }},
    {"gentle-boss", SWITCH, "on|off", "assist: a gentler boss fight", nullptr,
     [](PlayerSettings& s) -> uint8_t& { return s.assists.gentleBoss; }},
    {"slow-hiyo-hearts", SWITCH, "on|off", "assist: Hiyo loses her hearts more slowly", nullptr,
     [](PlayerSettings& s) -> uint8_t& { return s.assists.slowHiyoHearts; }},
};
constexpr int SETTING_COUNT = int(sizeof SETTINGS / sizeof SETTINGS[0]);

// The match is exact, case included. The pointer leads into the constant table, so it stays valid.
const Setting* FindSetting(const std::string& name) {
  for (const Setting& s : SETTINGS)
    if (name == s.name) return &s;
  return nullptr;
}

// The comma operator stores the value and then yields true. Any other word, "ON" for "on"
// included, leaves `out` as it was.
bool ParseSwitch(const std::string& v, const char* off, const char* on, uint8_t& out) {
  if (v == on) return out = 1, true;
  if (v == off) return out = 0, true;
  return false;
}

// Digits only: a sign or an inner space is refused, while leading zeros pass ("0200" gives 200).
// Six digits at most keep `n` at 999999 or less, so it cannot overflow before the range test.
bool ParseInt(const std::string& v, int lowest, int highest, int32_t& out) {
  if (v.empty() || v.size() > 6) return false;
  int n = 0;
  for (char c : v) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  if (n < lowest || n > highest) return false;
  out = n;
  return true;
}

// "X" or "X,Enter": one or two keys of the name table, not the same twice.
bool ParseKeys(const std::string& v, int32_t out[KEYS_PER_ACTION]) {
  // Without a comma, `first` takes the whole text, because substr accepts npos as its length.
  const size_t comma = v.find(',');
  const std::string first = v.substr(0, comma);
  const std::string second = comma == std::string::npos ? "" : v.substr(comma + 1);
  const int a = KeyCodeOfName(first.c_str());
  const int b = second.empty() ? NO_KEY : KeyCodeOfName(second.c_str());
  if (a < 0 || (!second.empty() && b < 0) || a == b) return false;
  // "X," has a comma but no second key, and is refused rather than read as "X" alone.
  if (comma != std::string::npos && second.empty()) return false;
  // Written only after every check, so a refused value leaves both old keys. A single key sets the
  // second slot to NO_KEY, dropping the key that was there.
  out[0] = a;
  out[1] = b;
  return true;
}

// Dropping '\r' lets a file with CR LF line ends read the same. A text of blanks alone gives an
// empty string.
std::string Trimmed(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return s.substr(b, e - b);
}

// Taken as unsigned, or bytes from 0x80 up could be negative and miss the upper bound. A tab
// inside the line fails too.
bool PrintableAscii(const std::string& s) {
  for (unsigned char c : s)
    if (c < 0x20 || c > 0x7e) return false;
  return true;
}

// An item that would pass the limit is replaced by "more". At 390 bytes the separator makes 392; a
// 20-byte item would reach 412, over 400, so "more" is added instead.
void Complain(std::string& complaint, const std::string& what) {
  if (complaint.size() >= MAX_COMPLAINT_BYTES) return;
  if (!complaint.empty()) complaint += ", ";
  complaint += complaint.size() + what.size() > MAX_COMPLAINT_BYTES ? "more" : what;
}

// A name or value as it may be quoted in the complaint line.
std::string Quoted(const std::string& s) {
  // Replacing control bytes keeps the complaint on one line, and the cut at 32 bytes keeps one
  // long value from filling it.
  std::string q = s.substr(0, 32);
  for (char& c : q)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) c = '?';
  return "'" + q + (s.size() > 32 ? "...'" : "'");
}

}  // namespace

// The parsers write into the field itself, and only on success; that is what keeps the old value
// when this returns false. `why` is set only on failure.
bool ApplySetting(PlayerSettings& settings, const std::string& name, const std::string& value,
                  std::string& why) {
  const Setting* s = FindSetting(name);
  if (!s) {
    why = "unknown setting " + Quoted(name);
    return false;
  }
  bool ok = false;
  switch (s->kind) {
    case VOLUME: ok = ParseInt(value, 0, 255, s->number(settings)); break;
    case SWITCH: ok = ParseSwitch(value, "off", "on", s->flag(settings)); break;
    case DISPLAY: ok = ParseSwitch(value, "window", "fullscreen", s->flag(settings)); break;
    case SCALING: ok = ParseSwitch(value, "sharp", "smooth", s->flag(settings)); break;
    case SPEED: {
      // Parsed into a local first, since the range is wider than the choice: 90 parses but is none
      // of GAME_SPEEDS, and must not reach the setting.
      int32_t speed = 0;
      ok = ParseInt(value, 1, 100, speed);
      if (ok) {
        ok = false;
        for (int allowed : GAME_SPEEDS) ok = ok || allowed == speed;
      }
      if (ok) s->number(settings) = speed;
      break;
    }
    case KEYS: ok = ParseKeys(value, settings.keys[s->action]); break;
  }
  if (!ok) why = "bad value " + Quoted(value) + " for " + s->name + " (" + s->values + ")";
  return ok;
}

bool ApplySettingAssignment(PlayerSettings& settings, const std::string& assignment,
                            std::string& why) {
  // Split at the first '=', so a later one stays part of the value.
  const size_t eq = assignment.find('=');
  if (eq == std::string::npos) {
    why = "a setting is NAME=VALUE, not " + Quoted(assignment);
    return false;
  }
  return ApplySetting(settings, Trimmed(assignment.substr(0, eq)),
                      Trimmed(assignment.substr(eq + 1)), why);
}

std::string SettingValueText(const PlayerSettings& settings, const std::string& name) {
  const Setting* s = FindSetting(name);
  if (!s) return "";
  PlayerSettings& any = const_cast<PlayerSettings&>(settings);  // the accessors only read here
  switch (s->kind) {
    case VOLUME:
    case SPEED: return std::to_string(s->number(any));
    case SWITCH: return s->flag(any) ? "on" : "off";
    case DISPLAY: return s->flag(any) ? "fullscreen" : "window";
    case SCALING: return s->flag(any) ? "smooth" : "sharp";
    case KEYS: {
      // A key whose name is null is left out together with its comma, so a null first name and
      // "Enter" give "Enter".
      const char* a = KeyCodeName(settings.keys[s->action][0]);
      const char* b = KeyCodeName(settings.keys[s->action][1]);
      std::string text = a ? a : "";
      if (b) text += std::string(text.empty() ? "" : ",") + b;
      return text;
    }
  }
  return "";
}

// A caller can count up from 0 until it gets nullptr, without knowing the number of settings.
const char* SettingName(int index) {
  return index >= 0 && index < SETTING_COUNT ? SETTINGS[index].name : nullptr;
}

std::string SettingsHelpText() {
  std::string text;
  for (const Setting& s : SETTINGS) {
    char line[160];
    // The column widths fit the longest name (16) and values text (17) of the table. A line past
    // 159 characters would be cut, losing its newline.
    std::snprintf(line, sizeof line, "  %-17s %-18s %s\n", s.name, s.values, s.meaning);
    text += line;
  }
  return text;
}

void ReadSettingsText(const std::string& text, PlayerSettings& settings, std::string& complaint) {
  complaint.clear();
  if (text.size() > MAX_FILE_BYTES) {
    complaint = "larger than a settings file can be; every setting keeps its default";
    return;
  }
  // Starts from the caller's values, so a setting the text does not name keeps them.
  PlayerSettings read = settings;
  bool versionSeen = false;
  size_t start = 0;
  int lineNumber = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // A last line without a newline ends at the end of the text; `start` then moves past it and
    // the loop stops.
    if (end == std::string::npos) end = text.size();
    const std::string raw = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    const std::string line = Trimmed(raw);
    // Skipped before the version test, so comments may stand above the version line, as
    // FormatSettingsText writes them. They still count in `lineNumber`. A '#' further along a line
    // starts no comment.
    if (line.empty() || line[0] == '#') continue;
    if (!versionSeen) {
      if (line != SETTINGS_VERSION_LINE) {
        complaint = "not a settings file of this version (its first line is " + Quoted(line) +
                    ", not '" + SETTINGS_VERSION_LINE + "'); every setting keeps its default";
        return;
      }
      versionSeen = true;
      continue;
    }
    const std::string where = "line " + std::to_string(lineNumber);
    if (raw.size() > MAX_LINE_BYTES) {
      Complain(complaint, where + " too long");
      continue;
    }
    if (!PrintableAscii(line)) {
      Complain(complaint, where + " not text");
      continue;
    }
    const size_t eq = line.find('=');
    if (eq == std::string::npos) {
      Complain(complaint, where + " " + Quoted(line) + " is not NAME = VALUE");
      continue;
    }
    const std::string name = Trimmed(line.substr(0, eq));
    std::string why;
    // A bad line does not stop the rest. When a name comes twice the later good value wins, and a
    // later bad one leaves the earlier in place.
    if (!ApplySetting(read, name, Trimmed(line.substr(eq + 1)), why)) Complain(complaint, why);
  }
  // An empty text, or one of comments alone, ends here.
  if (!versionSeen) {
    complaint = "no version line; every setting keeps its default";
    return;
  }
  settings = read;
  if (!complaint.empty()) complaint += "; those keep their defaults";
}

std::string FormatSettingsText(const PlayerSettings& settings) {
  std::string text =
      "# Settings of Ruka's Light (rukanohi), kept beside the save.\n"
      "# The game writes this file when its options screen changes something;\n"
      "# edit it with the game closed. A line it cannot read keeps the default.\n"
      "# Key names: Up Down Left Right, A..Z, 0..9, Enter Space Esc Tab Backspace,\n"
      "# F1..F10 F12, KP0..KP9, LeftShift RightShift LeftCtrl RightCtrl and more.\n";
  text += SETTINGS_VERSION_LINE;
  text += "\n";
  // Settings still at their defaults are written as well, so the file lists everything that can be
  // changed.
  for (const Setting& s : SETTINGS) {
    text += "\n# ";
    text += s.meaning;
    text += ": ";
    text += s.values;
    text += "\n";
    text += s.name;
    text += " = ";
    text += SettingValueText(settings, s.name);
    text += "\n";
  }
  return text;
}

void LoadSettingsFrom(const char* path, PlayerSettings& settings) {
  std::FILE* f = OpenRegularFile(path, "settings");
  if (!f) return;
  std::string text;
  char chunk[4096];
  size_t got = 0;
  // Stops soon after the limit, so a huge file is not read whole. Exactly 65536 bytes still allows
  // one more read, which tells a full-sized file from a larger one; ReadSettingsText refuses the
  // larger.
  while (text.size() <= MAX_FILE_BYTES && (got = std::fread(chunk, 1, sizeof chunk, f)) > 0)
    text.append(chunk, got);
  std::fclose(f);
  std::string complaint;
  ReadSettingsText(text, settings, complaint);
  if (!complaint.empty()) std::fprintf(stderr, "settings: %s: %s\n", path, complaint.c_str());
}

bool SaveSettingsTo(const char* path, const PlayerSettings& settings) {
  const std::string text = FormatSettingsText(settings);
  return WriteGameFile(path, text.data(), text.size(), "settings");
}

namespace {
bool loadedFromFile = false;
}

void LoadSettingsFile() {
  LoadSettingsFrom(DataFilePath(SETTINGS_PATH).c_str(), playerSettings);
  // Set even when the file was missing or refused, so a later save can create or replace it.
  loadedFromFile = true;
}

void SaveSettingsFile() {
  if (loadedFromFile && SavesKept())
    SaveSettingsTo(DataFilePath(SETTINGS_PATH).c_str(), playerSettings);
}
