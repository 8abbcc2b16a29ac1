// Scripted input for scenario runs: a text file of lines
//   FRAME NAME down|up
// applied before frame FRAME (counted from 0). NAME is a key (up, down,
// left, right, z, x, enter, space, backspace, escape, f11, or a key code
// 0..255), a joypad direction or button (pad.up, pad.down, pad.left,
// pad.right, pad.1 .. pad.28), or "joypad" (down = a joypad is connected).
// '#' starts a comment; blank lines are skipped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "harness/replay.h"

struct ScriptedInput {
  int64_t frame;
  enum Kind : uint8_t { KEY, PAD_BITS, JOYPAD } kind;
  uint32_t code;  // key code, or the joypad bits
  bool down;
};

// Parses a script; false with a one-line reason (line number) in `error`.
bool ParseInputScript(const std::string& text, std::vector<ScriptedInput>& out, std::string& error);
bool LoadInputScript(const std::string& path, std::vector<ScriptedInput>& out, std::string& error);

// Applies, in order, every scripted line for frames up to `frame`, starting
// at `cursor` (advanced past what was applied).
void ApplyInputScript(const std::vector<ScriptedInput>& script, size_t& cursor, int64_t frame,
                      FrameInput& input);
