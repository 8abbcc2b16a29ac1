// A private X display (Xvfb) for real-window tests, with the helpers to start
// a program on it, press keys with xdotool and grab the screen.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// An RGB picture of the whole screen.
struct ScreenGrab {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // width * height * 3

  // Mean luminance 0..255 of the rectangle [x, x + w) x [y, y + h).
  double MeanLuminance(int x, int y, int w, int h) const;
  // Standard deviation of the luminance in the same rectangle.
  double LuminanceSpread(int x, int y, int w, int h) const;
  // Mean absolute difference per channel from another grab of the same size.
  double MeanDifference(const ScreenGrab& other) const;
};

class XSession {
 public:
  XSession() = default;
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // Starts Xvfb at 1024 x 768 x 24 on a free display; false with the reason
  // in `error` when it cannot start.
  bool Start(std::string& error);
  const std::string& Display() const { return display_; }

  // Starts `program` in `folder` on this display (sound to the dummy
  // driver); false when it cannot be started. Each `environment` entry
  // "NAME=value" sets a variable, "NAME" alone removes it; `output`, when
  // given, receives the program's standard output and error.
  bool Launch(const std::string& folder, const std::string& program,
              const std::vector<std::string>& environment = {}, const std::string& output = "");
  // The same with arguments: `command[0]` is the program.
  bool Launch(const std::string& folder, const std::vector<std::string>& command,
              const std::vector<std::string>& environment, const std::string& output);
  // True while the launched program runs.
  bool ProgramRunning();
  pid_t ProgramPid() const { return program_; }

  // Holds a key (an X key name such as "z", "space", "Down") for `holdMs`.
  bool PressKey(const std::string& key, int holdMs = 150);
  // Holds a key down until `done` holds (asked about five times a second),
  // `seconds` pass or the program ends; true when `done` held.
  bool HoldKeyUntil(const std::string& key, double seconds, const std::function<bool()>& done);
  // Grabs the screen with ImageMagick's import; false when it fails.
  bool Grab(ScreenGrab& out, const std::string& pngPath);
  // Runs a shell command with DISPLAY set to this display; its exit status.
  int Shell(const std::string& command);
  // The id of the first visible window `xdotool search <terms>` finds,
  // searched again until one shows, `seconds` pass or the program ends;
  // empty when none showed.
  std::string FindWindow(const std::string& terms, double seconds);

 private:
  pid_t server_ = -1, program_ = -1;
  std::string display_;
};

// Grabs the screen until `good` holds, `seconds` pass or the program ends;
// `grab` holds the last grab.
bool GrabUntil(XSession& x, const std::string& png, ScreenGrab& grab, double seconds,
               const std::function<bool(const ScreenGrab&)>& good);

// A picture, not a blank or black screen, in the middle 800 x 600 of a
// 1024 x 768 grab (where the title picture sits).
bool ShowsAPicture(const ScreenGrab& g);
