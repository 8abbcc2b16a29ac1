/*
 * Writes, reads, records and plays back replays: a line-based text with a header, the input
 * changes and an optional hash per frame. InputRecorder reduces each frame's input to its
 * differences from the frame before, and InputPlayer adds them up again into full input.
 * FormatRecording and ParseRecording are each other's counterpart, so a new record type has to be
 * added to both. Saving and loading wrap these two with file access.
 */
#include "harness/replay.h"

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "frame/settings.h"
#include "frame/settings_file.h"
#include "frame/text_file.h"
#include "harness/assist_names.h"

namespace {

constexpr const char* MAGIC = "ruka-replay";
constexpr int VERSION = 1;

// Returns false so that a caller can set the message and give up in one statement.
bool Fail(std::string& error, int line, const std::string& what) {
  error = "line " + std::to_string(line) + ": " + what;
  return false;
}

void FormatSettingRecords(std::ostringstream& out, const Recording& rec) {
  for (const std::string& s : rec.settings) out << "setting " << s << '\n';
}

// "setting name=value": the rest of the line, checked by the settings parser.
bool ParseSettingRecord(std::istringstream& fields, Recording& r, std::string& why) {
  std::string assignment;
  std::getline(fields >> std::ws, assignment);
  // The assignment is applied to throwaway settings just to check it; the recording keeps the text
  // as written.
  PlayerSettings scratch;
  if (!ApplySettingAssignment(scratch, assignment, why)) return false;
  r.settings.push_back(assignment);
  return true;
}

// rfind with position 0 can match only at the start, so this tests for the prefix "key.".
bool IsRecordedSetting(const std::string& name) {
  return name.rfind("key.", 0) == 0 || name == "music-volume" || name == "effect-volume";
}

}  // namespace

std::vector<std::string> RecordedSettings(const PlayerSettings& settings) {
  // Only values that differ from the defaults are recorded, so a setting absent from a replay
  // stands for its default.
  const PlayerSettings defaults;
  std::vector<std::string> recorded;
  for (int i = 0; const char* name = SettingName(i); ++i) {
    if (!IsRecordedSetting(name)) continue;
    const std::string value = SettingValueText(settings, name);
    if (value != SettingValueText(defaults, name))
      recorded.push_back(std::string(name) + "=" + value);
  }
  return recorded;
}

bool ApplyRecordedSettings(const std::vector<std::string>& recorded, PlayerSettings& settings,
                           std::string& error) {
  // Stops at the first assignment that fails; those before it have already been applied to
  // `settings`.
  for (const std::string& s : recorded)
    if (!ApplySettingAssignment(settings, s, error)) return false;
  return true;
}

std::string FormatRecording(const Recording& rec) {
  std::ostringstream out;
  out << MAGIC << ' ' << VERSION << '\n'
      << "seed " << rec.seed << '\n'
      << "stage " << rec.stage << '\n'
      << "event " << rec.event << '\n'
      << "kit " << rec.kit << '\n';
  FormatSettingRecords(out, rec);
  // Assists at 0 are left out, and the parser leaves an assist without a line at its initial
  // value.
  for (const AssistName& a : ASSIST_NAMES)
    if (rec.assists.*a.field != 0)
      out << "assist " << a.name << ' ' << int(rec.assists.*a.field) << '\n';
  // Has to come before the changes and hashes, which the parser refuses until it knows the frame
  // count.
  out << "frames " << rec.frames << '\n';
  for (const InputChange& c : rec.changes) {
    if (c.kind == InputChange::KEY)
      out << "k " << c.frame << ' ' << c.code << ' ' << c.value << '\n';
    else if (c.kind == InputChange::PAD)
      out << "p " << c.frame << ' ' << c.value << '\n';
    else
      out << "c " << c.frame << ' ' << c.value << '\n';
  }
  char hex[24];
  for (size_t f = 0; f < rec.hashes.size(); ++f) {
    // Padded to 16 digits: a hash of 255 is written 00000000000000ff.
    std::snprintf(hex, sizeof hex, "%016" PRIx64, rec.hashes[f]);
    out << "h " << f << ' ' << hex << '\n';
  }
  return out.str();
}

bool ParseRecording(const std::string& text, Recording& rec, std::string& error) {
  // Filled in place of `rec`, which is assigned only at the very end, so a failed parse leaves the
  // caller's recording as it was.
  Recording r;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  int64_t lastFrame = 0;
  bool haveFrames = false;
  bool haveMagic = false;
  while (std::getline(in, line)) {
    ++lineNo;
    if (line.empty()) continue;
    std::istringstream fields(line);
    std::string tag;
    fields >> tag;
    // The first line that is not empty must carry the magic word and the version; nothing else is
    // accepted before it.
    if (!haveMagic) {
      haveMagic = true;
      int version = 0;
      if (tag != MAGIC || !(fields >> version) || version != VERSION)
        return Fail(error, lineNo, "not a replay file (expected \"ruka-replay 1\")");
      continue;
    }
    bool ok = true;
    if (tag == "seed")
      ok = bool(fields >> r.seed);
    else if (tag == "stage")
      ok = bool(fields >> r.stage);
    else if (tag == "event")
      ok = bool(fields >> r.event);
    else if (tag == "kit")
      ok = bool(fields >> r.kit);
    else if (tag == "setting") {
      std::string why;
      if (!ParseSettingRecord(fields, r, why)) return Fail(error, lineNo, why);
      continue;
    } else if (tag == "assist") {
      std::string name;
      int value = -1;
      if (!(fields >> name)) return Fail(error, lineNo, "bad value for \"assist\"");
      uint8_t Assists::*field = FindAssist(name);
      if (field == nullptr) return Fail(error, lineNo, "unknown assist \"" + name + "\"");
      // Read as an int and narrowed afterwards: extracting straight into a uint8_t would take one
      // character, so "1" would become 49.
      ok = bool(fields >> value) && value >= 0 && value <= 255;
      if (ok) r.assists.*field = uint8_t(value);
    } else if (tag == "frames")
      ok = bool(fields >> r.frames) && r.frames >= 0 && (haveFrames = true);
    else if (tag == "k" || tag == "p" || tag == "c" || tag == "h") {
      if (!haveFrames) return Fail(error, lineNo, "input before the \"frames\" line");
      InputChange c{};
      c.frame = -1;
      if (tag == "h") {
        std::string hex;
        // The frame number must equal the count of hashes so far, which rules out gaps, repeats
        // and reordering. At most 16 hex digits fit in 64 bits, so the stoull below can neither
        // overflow nor meet a stray character.
        ok = bool(fields >> c.frame >> hex) && c.frame == int64_t(r.hashes.size()) &&
             c.frame < r.frames && hex.size() <= 16 &&
             hex.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos && !hex.empty();
        if (!ok) return Fail(error, lineNo, "bad or out-of-order hash");
        r.hashes.push_back(std::stoull(hex, nullptr, 16));
        continue;
      }
      if (tag == "k") {
        c.kind = InputChange::KEY;
        ok = bool(fields >> c.frame >> c.code >> c.value) && c.code >= 0 && c.code < 256 &&
             (c.value == 0 || c.value == 1);
      } else if (tag == "p") {
        c.kind = InputChange::PAD;
        ok = bool(fields >> c.frame >> c.value) && c.value >= 0 && c.value <= int64_t(UINT32_MAX);
      } else {
        c.kind = InputChange::PAD_COUNT;
        ok = bool(fields >> c.frame >> c.value) && c.value >= 0 && c.value <= 16;
      }
      if (!ok) return Fail(error, lineNo, "bad input change");
      // Several changes may share a frame, so only a step backwards is refused. With 100 frames
      // the valid numbers are 0 to 99.
      if (c.frame < lastFrame || c.frame >= r.frames)
        return Fail(error, lineNo, "input change out of frame order or past the last frame");
      lastFrame = c.frame;
      r.changes.push_back(c);
      continue;
    } else {
      return Fail(error, lineNo, "unknown record \"" + tag + "\"");
    }
    if (!ok) return Fail(error, lineNo, "bad value for \"" + tag + "\"");
  }
  if (!haveMagic) return Fail(error, 1, "empty file");
  if (!haveFrames) return Fail(error, lineNo, "no \"frames\" line");
  // Hashes are all or nothing: a replay may have none, but if it has some there must be one for
  // every frame.
  if (!r.hashes.empty() && int64_t(r.hashes.size()) != r.frames)
    return Fail(error, lineNo, "hashes do not cover every frame");
  rec = std::move(r);
  return true;
}

bool SaveRecording(const std::string& path, const Recording& rec, std::string& error) {
  // Written beside the target and renamed, so a failed write keeps the old file.
  const std::string temp = path + ".tmp";
  {
    // Opened in binary mode so line ends are written as they are. The enclosing block closes the
    // file before the rename.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = "cannot write " + temp;
      return false;
    }
    out << FormatRecording(rec);
    // Forces buffered text out now, so a full disk is reported here; an error during the implicit
    // close would go unseen.
    if (!out.flush()) {
      error = "cannot write " + temp;
      return false;
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    error = "cannot replace " + path;
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

bool LoadRecording(const std::string& path, Recording& rec, std::string& error) {
  std::string text;
  if (!ReadWholeFile(path, text, error)) return false;
  if (!ParseRecording(text, rec, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

// Stores only what changed since the last frame. A key held in frames 10 to 12 gives two changes,
// a 1 at frame 10 and a 0 at frame 13. The hash is added for every frame, which keeps the hash
// count equal to rec_.frames.
void InputRecorder::AddFrame(const FrameInput& input, uint64_t hash) {
  const int64_t f = rec_.frames;
  for (int code = 0; code < 256; ++code)
    if ((input.keys[code] != 0) != (last_.keys[code] != 0))
      rec_.changes.push_back({InputChange::KEY, f, code, input.keys[code] != 0 ? 1 : 0});
  if (input.pad != last_.pad) rec_.changes.push_back({InputChange::PAD, f, 0, input.pad});
  if (input.padCount != last_.padCount)
    rec_.changes.push_back({InputChange::PAD_COUNT, f, 0, input.padCount});
  last_ = input;
  for (uint8_t& k : last_.keys) k = k != 0 ? 1 : 0;
  rec_.hashes.push_back(hash);
  rec_.frames = f + 1;
}

const FrameInput& InputPlayer::NextFrame() {
  // Applies the changes due by this frame on top of the state so far, so input without a change
  // carries over, also after the last change. This relies on the changes being in frame order,
  // which ParseRecording enforces.
  while (cursor_ < rec_.changes.size() && rec_.changes[cursor_].frame <= frame_) {
    const InputChange& c = rec_.changes[cursor_++];
    if (c.kind == InputChange::KEY && c.code >= 0 && c.code < 256)
      current_.keys[c.code] = uint8_t(c.value);
    else if (c.kind == InputChange::PAD)
      current_.pad = uint32_t(c.value);
    else if (c.kind == InputChange::PAD_COUNT)
      current_.padCount = int32_t(c.value);
  }
  ++frame_;
  // Refers to the player's own state, which the next call updates; copy it to keep a frame's
  // input.
  return current_;
}
