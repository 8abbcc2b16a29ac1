// Recordings of a run: how it started and the input of every frame, stored
// compactly as changes, with optional per-frame state hashes to verify a
// replay against.
//
// File format (text, one record a line):
//   ruka-replay 1
//   seed <decimal>        random seed of the kit
//   stage <n>             stage built before the first frame, -1 = none
//   event <n>             event started before the first frame, -1 = none
//   kit <name>            backend that recorded it ("headless" or "sdl")
//   setting <name>=<value>   a setting the run started with that the input
//                         or the hashed state depend on (the keyboard map,
//                         the volumes), as the settings file writes it;
//                         absent ones are the defaults
//   assist <name> <n>     an assist in force (harness/assist_names.h); only
//                         those not 0 are written, none means all 0
//   frames <n>            number of frames
//   k <frame> <code> <0|1>   key `code` goes up/down from frame on
//   p <frame> <bits>         joypad 1 bits from frame on
//   c <frame> <count>        number of joypads from frame on
//   h <frame> <hex>          state hash after frame
// Frames count from 0; changes and hashes are in frame order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/settings.h"

// The input the game reads in one frame.
struct FrameInput {
  uint8_t keys[256] = {};
  uint32_t pad = 0;
  int32_t padCount = 0;
};

struct InputChange {
  enum Kind : uint8_t { KEY, PAD, PAD_COUNT } kind;
  int64_t frame;
  int32_t code;   // key code for KEY
  int64_t value;  // 0/1, pad bits or count
};

struct Recording {
  uint64_t seed = 0;
  int32_t stage = -1;
  int32_t event = -1;
  std::string kit = "headless";
  Assists assists;  // set before the first frame
  int64_t frames = 0;
  std::vector<std::string> settings;  // "name=value"
  std::vector<InputChange> changes;
  std::vector<uint64_t> hashes;  // empty, or one per frame
};

// Writes a recording; false with a one-line reason in `error`.
bool SaveRecording(const std::string& path, const Recording& rec, std::string& error);
// Reads a recording; false with a one-line reason (file and line) in `error`.
bool LoadRecording(const std::string& path, Recording& rec, std::string& error);
// The same from text, for tests.
bool ParseRecording(const std::string& text, Recording& rec, std::string& error);
std::string FormatRecording(const Recording& rec);

// The settings a recording keeps: those of `settings` that differ from the
// defaults among the keyboard keys (a recorded key means what the map made
// it) and the volumes (they are in the hashed state).
struct PlayerSettings;
std::vector<std::string> RecordedSettings(const PlayerSettings& settings);
// Sets a recording's settings over the defaults in `settings`; false with
// a one-line reason when one does not parse.
bool ApplyRecordedSettings(const std::vector<std::string>& recorded, PlayerSettings& settings,
                           std::string& error);

// Builds a recording frame by frame.
class InputRecorder {
 public:
  explicit InputRecorder(Recording& rec) : rec_(rec) {}
  // The input of the next frame, and the state hash after it.
  void AddFrame(const FrameInput& input, uint64_t hash);

 private:
  Recording& rec_;
  FrameInput last_{};
};

// Plays a recording back frame by frame.
class InputPlayer {
 public:
  explicit InputPlayer(const Recording& rec) : rec_(rec) {}
  // The input of the next frame.
  const FrameInput& NextFrame();
  // Frames handed out so far.
  int64_t Frame() const { return frame_; }

 private:
  const Recording& rec_;
  size_t cursor_ = 0;
  int64_t frame_ = 0;
  FrameInput current_{};
};
