/*
 * Records a headless run frame by frame as input changes and state hashes, then plays it back from
 * the same seed and compares the hash after each frame. The game state and the installed backend
 * are global, so both helpers reset the state, install a kit, start the game, and take the kit out
 * again at the end. The remaining tests cover the recording's text form, which must round-trip and
 * reject bad lines by number, and the input scripts that set keys and pad at given frames.
 */
#include "harness/replay.h"

#include <cstring>

#include "frame/frame_fixture.h"
#include "frame/kit.h"
#include "harness/input_script.h"
#include "harness/input_tap_kit.h"
#include "harness/state_hash.h"
#include "loop/game_start.h"

namespace {

// Runs `frames` frames headless from a fresh state, feeding `input(frame)`,
// recording through the input tap; returns the recording.
template <typename InputFn>
Recording RecordRun(int frames, InputFn input) {
  InitGameStateBlock();
  // The seed here must equal `rec.seed` below, because Replay builds its kit from the recorded
  // one.
  HeadlessKit kit(7);
  kit.recordCalls = false;
  InputTapKit tap(kit);
  KitUseBackend(&tap);
  GameStartUp();
  Recording rec;
  rec.seed = 7;
  InputRecorder recorder(rec);
  for (int f = 0; f < frames; ++f) {
    const FrameInput in = input(f);
    std::memcpy(kit.input.keys, in.keys, 256);
    kit.input.pad = in.pad;
    kit.input.padCount = in.padCount;
    GameFrame();
    // Takes the input from the tap rather than from `in`, and the hash after GameFrame, the same
    // point at which Replay compares.
    recorder.AddFrame(tap.Seen(), GameStateHash());
  }
  // The tap and kit are locals, so the global backend must let go of them before they are
  // destroyed.
  KitUseBackend(nullptr);
  return rec;
}

// Replays headless; returns the first frame whose hash differs, or -1.
int64_t Replay(const Recording& rec) {
  InitGameStateBlock();
  HeadlessKit kit(rec.seed);
  kit.recordCalls = false;
  KitUseBackend(&kit);
  GameStartUp();
  InputPlayer player(rec);
  int64_t bad = -1;
  // Stops at the first mismatch; `hashes` needs an entry for every frame counted by `frames`.
  for (int64_t f = 0; f < rec.frames && bad < 0; ++f) {
    const FrameInput& in = player.NextFrame();
    std::memcpy(kit.input.keys, in.keys, 256);
    kit.input.pad = in.pad;
    kit.input.padCount = in.padCount;
    GameFrame();
    if (GameStateHash() != rec.hashes[size_t(f)]) bad = f;
  }
  KitUseBackend(nullptr);
  return bad;
}

// Walks the title menu: down to continue, right, up, down, with a pad.
FrameInput MenuWalk(int f) {
  FrameInput in;
  in.padCount = f >= 10 ? 1 : 0;
  in.keys[KEY_DOWN] = f >= 5 && f < 8;
  in.keys[KEY_RIGHT] = f >= 20 && f < 50;
  in.keys[KEY_UP] = f >= 60 && f < 62;
  in.pad = f >= 70 && f < 75 ? uint32_t(PAD_DOWN) : 0u;
  return in;
}

}  // namespace

TEST(Replay, RecordedRunReplaysToTheSameStateEveryFrame) {
  const Recording rec = RecordRun(120, MenuWalk);
  ASSERT_EQ(rec.frames, 120);
  ASSERT_EQ(rec.hashes.size(), 120u);
  // MenuWalk makes nine transitions: press and release for three keys and the pad, plus one pad
  // count change.
  EXPECT_LT(rec.changes.size(), 20u);  // changes only, not every frame
  Recording back;
  std::string error;
  // Replaying the parsed copy also proves that the seed, inputs and hashes survive the text form.
  ASSERT_TRUE(ParseRecording(FormatRecording(rec), back, error)) << error;
  EXPECT_EQ(Replay(back), -1);
}

TEST(Replay, ADifferentInputIsCaughtAtItsFrame) {
  Recording rec = RecordRun(120, MenuWalk);
  // Drop the first "down" press: the cursor differs from frame 5 on.
  for (InputChange& c : rec.changes)
    if (c.kind == InputChange::KEY && c.code == KEY_DOWN && c.frame == 5) c.code = KEY_F11;
  // Frames 0 to 4 still match. Replay ends at 5, so the leftover release of KEY_DOWN at frame 8 is
  // never played.
  EXPECT_EQ(Replay(rec), 5);
}

TEST(Replay, BrokenFilesAreRejectedWithTheirLine) {
  const std::string head = "ruka-replay 1\nseed 1\nframes 3\n";
  struct Case {
    std::string text, error;
  } cases[] = {
      {"", "line 1: empty file"},
      {"replay 1\n", "line 1: not a replay file (expected \"ruka-replay 1\")"},
      {"ruka-replay 1\nk 0 1 1\n", "line 2: input before the \"frames\" line"},
      {head + "k 0 300 1\n", "line 4: bad input change"},
      {head + "k 2 1 1\nk 1 1 0\n",
       "line 5: input change out of frame order or past the last frame"},
      {head + "k 3 1 1\n", "line 4: input change out of frame order or past the last frame"},
      {head + "h 0 ab\n", "line 4: hashes do not cover every frame"},
      {head + "h 1 ab\n", "line 4: bad or out-of-order hash"},
      {head + "bogus\n", "line 4: unknown record \"bogus\""},
      {"ruka-replay 1\nframes -2\n", "line 2: bad value for \"frames\""},
      {"ruka-replay 1\nassist gentle_boss\n", "line 2: bad value for \"assist\""},
      {"ruka-replay 1\nassist gentle_boss 256\n", "line 2: bad value for \"assist\""},
      {"ruka-replay 1\nassist gentle_boss -1\n", "line 2: bad value for \"assist\""},
      {"ruka-replay 1\nassist\n", "line 2: bad value for \"assist\""},
      {"ruka-replay 1\nassist easy 1\n", "line 2: unknown assist \"easy\""},
  };
  for (const Case& c : cases) {
    Recording rec;
    // A marker value, so that a parser writing into `rec` before it fails would show.
    rec.frames = 99;
    std::string error;
    EXPECT_FALSE(ParseRecording(c.text, rec, error)) << c.text;
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(rec.frames, 99);  // untouched on failure
  }
}

TEST(Replay, AssistsAreWrittenOnlyWhenOnAndReadBack) {
  struct Case {
    Assists assists;
    const char* lines;  // the assist lines of the header
  } cases[] = {
      {{}, ""},
      {{1, 0}, "assist gentle_boss 1\n"},
      {{0, 1}, "assist slow_hiyo_hearts 1\n"},
      {{1, 2}, "assist gentle_boss 1\nassist slow_hiyo_hearts 2\n"},
  };
  for (const Case& c : cases) {
    Recording rec;
    rec.seed = 3;
    rec.frames = 2;
    rec.assists = c.assists;
    // No hashes are added: a recording without any still parses, whereas one with some must cover
    // every frame.
    rec.changes.push_back({InputChange::KEY, 1, KEY_Z, 1});
    const std::string text = FormatRecording(rec);
    EXPECT_EQ(text, std::string("ruka-replay 1\nseed 3\nstage -1\nevent -1\nkit headless\n") +
                        c.lines + "frames 2\nk 1 " + std::to_string(KEY_Z) + " 1\n");
    Recording back;
    std::string error;
    ASSERT_TRUE(ParseRecording(text, back, error)) << error;
    EXPECT_EQ(back.assists.gentleBoss, c.assists.gentleBoss);
    EXPECT_EQ(back.assists.slowHiyoHearts, c.assists.slowHiyoHearts);
    EXPECT_EQ(back.changes.size(), 1u);
  }
}

TEST(Replay, AFileFromBeforeAssistsReadsAsAllOff) {
  Recording rec;
  // Set beforehand so that the zero below shows parsing clears old values, not merely leaves them
  // alone.
  rec.assists.gentleBoss = 1;
  std::string error;
  ASSERT_TRUE(
      ParseRecording("ruka-replay 1\nseed 9\nstage 7\nkit headless\nframes 0\n", rec, error))
      << error;
  EXPECT_EQ(rec.stage, 7);
  EXPECT_EQ(rec.assists.gentleBoss, 0);
  EXPECT_EQ(rec.assists.slowHiyoHearts, 0);
}

TEST(InputScript, LinesApplyInFrameOrder) {
  std::vector<ScriptedInput> script;
  std::string error;
  // The line for frame 10 comes first on purpose: parsing has to order the lines by frame.
  ASSERT_TRUE(
      ParseInputScript("# walk\n10 right up\n0 right down\n3 z down  # confirm\n"
                       "3 pad.3 down\n4 joypad up\n5 44 up\n",
                       script, error))
      << error;
  FrameInput in;
  // Carried from call to call, so each line is applied once and frames must be asked for in rising
  // order.
  size_t cursor = 0;
  ApplyInputScript(script, cursor, 0, in);
  EXPECT_EQ(in.keys[KEY_RIGHT], 1);
  ApplyInputScript(script, cursor, 3, in);
  EXPECT_EQ(in.keys[KEY_Z], 1);
  // Scripts number pad buttons from 1, so `pad.3` is PadButton(2), and `pad.0` is refused in the
  // next test.
  EXPECT_EQ(in.pad, PadButton(2));
  EXPECT_EQ(in.padCount, 1);
  // Skipping to frame 9 catches up on frames 4 and 5: the pad goes away, and key code 44 releases
  // the z pressed by name.
  ApplyInputScript(script, cursor, 9, in);
  EXPECT_EQ(in.padCount, 0);
  EXPECT_EQ(in.keys[KEY_Z], 0);
  EXPECT_EQ(in.keys[KEY_RIGHT], 1);
  ApplyInputScript(script, cursor, 10, in);
  EXPECT_EQ(in.keys[KEY_RIGHT], 0);
}

TEST(InputScript, BadLinesAreRejected) {
  for (const char* text : {"1 jump down\n", "x z down\n", "-1 z down\n", "1 z pressed\n",
                           "1 z down extra\n", "1 256 down\n", "1 pad.0 down\n", "1 z\n"}) {
    std::vector<ScriptedInput> script;
    std::string error;
    EXPECT_FALSE(ParseInputScript(text, script, error)) << text;
    // With position 0, `rfind` can match only at the start, making this a prefix check.
    EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << error;
  }
}
