/*
 * Turns a text script into key and joypad changes sorted by frame, then feeds them into a
 * FrameInput as the run advances. Parsing checks every line and hands over the list only when the
 * whole text is good. ApplyInputScript() relies on that order: it walks forward from the caller's
 * cursor and stops at the first later frame.
 */
#include "harness/input_script.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "frame/kit.h"
#include "frame/text_file.h"

namespace {

struct KeyName {
  const char* name;
  int code;
};
constexpr KeyName KEY_NAMES[] = {
    {"up", KEY_UP},         {"down", KEY_DOWN},   {"left", KEY_LEFT},
    {"right", KEY_RIGHT},   {"z", KEY_Z},         {"x", KEY_X},
    {"enter", KEY_RETURN},  {"space", KEY_SPACE}, {"backspace", KEY_BACKSPACE},
    {"escape", KEY_ESCAPE}, {"f11", KEY_F11},
};
constexpr KeyName PAD_NAMES[] = {
    {"pad.up", PAD_UP},
    {"pad.down", PAD_DOWN},
    {"pad.left", PAD_LEFT},
    {"pad.right", PAD_RIGHT},
};

// The whole string must be the number: "12x", an empty string and a value too big for 64 bits all
// fail.
bool ParseInt(const std::string& s, int64_t& v) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  return ec == std::errc() && p == end;
}

// Fills `in` from a name; false for an unknown name.
bool ParseName(const std::string& name, ScriptedInput& in) {
  for (const KeyName& k : KEY_NAMES)
    if (name == k.name) {
      in.kind = ScriptedInput::KEY;
      in.code = uint32_t(k.code);
      return true;
    }
  for (const KeyName& k : PAD_NAMES)
    if (name == k.name) {
      in.kind = ScriptedInput::PAD_BITS;
      in.code = uint32_t(k.code);
      return true;
    }
  if (name == "joypad") {
    in.kind = ScriptedInput::JOYPAD;
    in.code = 0;
    return true;
  }
  int64_t n = 0;
  // Buttons are written from 1 but PadButton() is given an index from 0, so "pad.1" becomes
  // PadButton(0).
  if (name.rfind("pad.", 0) == 0 && ParseInt(name.substr(4), n) && n >= 1 && n <= 28) {
    in.kind = ScriptedInput::PAD_BITS;
    in.code = PadButton(int(n) - 1);
    return true;
  }
  if (ParseInt(name, n) && n >= 0 && n <= 255) {
    in.kind = ScriptedInput::KEY;
    in.code = uint32_t(n);
    return true;
  }
  return false;
}

}  // namespace

bool ParseInputScript(const std::string& text, std::vector<ScriptedInput>& out,
                      std::string& error) {
  std::vector<ScriptedInput> script;
  std::istringstream in(text);
  std::string line;
  for (int lineNo = 1; std::getline(in, line); ++lineNo) {
    // Without a '#', find() gives npos and substr() keeps the whole line.
    line = line.substr(0, line.find('#'));
    std::istringstream fields(line);
    std::string frame, name, state, extra;
    if (!(fields >> frame)) continue;
    ScriptedInput s{};
    // Reading a fourth word must fail, so trailing text makes the line an error.
    if (!(fields >> name >> state) || (fields >> extra) || !ParseInt(frame, s.frame) ||
        s.frame < 0 || (state != "down" && state != "up") || !ParseName(name, s)) {
      error = "line " + std::to_string(lineNo) + ": expected \"FRAME NAME down|up\", got \"" +
              line + "\"";
      return false;
    }
    s.down = state == "down";
    script.push_back(s);
  }
  // Lines may come in any order; equal frames keep their written order.
  std::stable_sort(
      script.begin(), script.end(),
      [](const ScriptedInput& a, const ScriptedInput& b) { return a.frame < b.frame; });
  out = std::move(script);
  return true;
}

bool LoadInputScript(const std::string& path, std::vector<ScriptedInput>& out, std::string& error) {
  std::string text;
  if (!ReadWholeFile(path, text, error)) return false;
  if (!ParseInputScript(text, out, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

// With lines at frames 3 and 5, a call for frame 5 applies both in order and leaves the cursor at
// 2. Inputs not mentioned keep their state from earlier calls.
void ApplyInputScript(const std::vector<ScriptedInput>& script, size_t& cursor, int64_t frame,
                      FrameInput& input) {
  for (; cursor < script.size() && script[cursor].frame <= frame; ++cursor) {
    const ScriptedInput& s = script[cursor];
    switch (s.kind) {
      // The mask keeps the index inside the 256 keys.
      case ScriptedInput::KEY: input.keys[s.code & 255] = s.down ? 1 : 0; break;
      case ScriptedInput::PAD_BITS:
        input.pad = s.down ? input.pad | s.code : input.pad & ~s.code;
        // A pressed pad input implies a joypad, so a script needs no "joypad" line first.
        // Releasing it leaves the count alone.
        if (s.down && input.padCount == 0) input.padCount = 1;
        break;
      case ScriptedInput::JOYPAD: input.padCount = s.down ? 1 : 0; break;
    }
  }
}
