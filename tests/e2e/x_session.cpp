/*
 * Runs a program on a private Xvfb server and drives it from outside with shell tools. Start has
 * to come first: it fills display_, which goes into DISPLAY for the launched program and for the
 * tools. Launch then keeps the child's pid in program_, and the waiting loops poll that pid so
 * that they give up early once the program has ended. Grabs travel from a PNG file into a tightly
 * packed RGB buffer, on which the picture measures work.
 */
#include "e2e/x_session.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

// Stops a child: SIGTERM, then SIGKILL after two seconds.
void Stop(pid_t& pid) {
  // The pid is -1 when nothing runs, and kill(-1) would signal every process this user may signal.
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  // 40 polls of 50 ms make the two seconds. Each poll also reaps the child if it has exited, so a
  // quick exit ends the wait early and leaves no zombie.
  for (int i = 0; i < 40; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      pid = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // SIGKILL cannot be caught or ignored, so the wait can block without a time limit.
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  pid = -1;
}

// The weights add up to 1, so the result stays within 0..255; pure green (0, 255, 0) gives about
// 150.
double Luminance(const uint8_t* p) { return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]; }

}  // namespace

// The rectangle must lie inside the grab and must not be empty, as nothing is checked here. In a
// grab 1024 wide, pixel (112, 84) starts at byte (84 * 1024 + 112) * 3 = 258384.
double ScreenGrab::MeanLuminance(int x, int y, int w, int h) const {
  double sum = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) sum += Luminance(&rgb[(size_t(j) * width + i) * 3]);
  return sum / (double(w) * h);
}

// A flat colour gives 0 however bright it is; half the pixels at 0 and half at 100 give 50.
double ScreenGrab::LuminanceSpread(int x, int y, int w, int h) const {
  const double mean = MeanLuminance(x, y, w, h);
  double sum = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      const double d = Luminance(&rgb[(size_t(j) * width + i) * 3]) - mean;
      sum += d * d;
    }
  return std::sqrt(sum / (double(w) * h));
}

double ScreenGrab::MeanDifference(const ScreenGrab& other) const {
  // 255 is the largest difference possible, so an empty grab or one of another size counts as
  // fully changed.
  if (other.rgb.size() != rgb.size() || rgb.empty()) return 255;
  double sum = 0;
  for (size_t i = 0; i < rgb.size(); ++i) sum += std::abs(int(rgb[i]) - int(other.rgb[i]));
  return sum / double(rgb.size());
}

// The program goes first, while its display still exists; the other order would cut its X
// connection under it.
XSession::~XSession() {
  Stop(program_);
  Stop(server_);
}

bool XSession::Start(std::string& error) {
  int fds[2];
  if (pipe(fds) != 0) {
    error = "no pipe for Xvfb";
    return false;
  }
  // Xvfb picks a free display and writes its number to -displayfd. Without
  // -noreset it starts itself over whenever its last client leaves, and a
  // client connecting meanwhile is refused.
  const std::string fd = std::to_string(fds[1]);
  const char* argv[] = {"Xvfb",      "-displayfd",    fd.c_str(),  "-screen",
                        "0",         "1024x768x24",   "-nolisten", "tcp",
                        "-nolisten", "unix-abstract", "-noreset",  nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Xvfb inherits only the write end, whose number it was given as text.
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const int spawned =
      posix_spawnp(&server_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With this copy of the write end left open, the read below would never see the end of the pipe
  // if Xvfb died, and would hang.
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    // After a failed spawn the pid is unspecified; -1 keeps the destructor from signalling a
    // stranger.
    server_ = -1;
    error = "Xvfb cannot start (not installed?)";
    return false;
  }
  // The read blocks until Xvfb reports, so this also waits for the server. "99" and a newline
  // become display ":99".
  std::string number;
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) {
    Stop(server_);
    error = "Xvfb started but gave no display";
    return false;
  }
  display_ = ":" + number;
  return true;
}

bool XSession::Launch(const std::string& folder, const std::string& program,
                      const std::vector<std::string>& environment, const std::string& output) {
  return Launch(folder, std::vector<std::string>{program}, environment, output);
}

bool XSession::Launch(const std::string& folder, const std::vector<std::string>& command,
                      const std::vector<std::string>& environment, const std::string& output) {
  if (command.empty()) return false;
  std::vector<std::string> changes = {"DISPLAY=" + display_, "SDL_AUDIODRIVER=dummy"};
  changes.insert(changes.end(), environment.begin(), environment.end());
  // Without a '=' find gives npos and the whole entry is the name, so "HOME=/x" and "HOME" both
  // match the inherited HOME.
  auto name = [](const std::string& v) { return v.substr(0, v.find('=')); };
  auto changed = [&](const std::string& v) {
    for (const std::string& c : changes)
      if (name(v) == name(c)) return true;
    return false;
  };
  // Inherited variables named in `changes` are dropped first, then only entries with a '=' are
  // added back. A bare "XDG_DATA_HOME" is therefore removed, while "HOME=/x" replaces the old
  // value.
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (!changed(*e)) env.push_back(*e);
  for (const std::string& c : changes)
    if (c.find('=') != std::string::npos) env.push_back(c);
  // These pointers lead into the strings of `env`, which must not change from here on.
  std::vector<char*> envp;
  for (std::string& v : env) envp.push_back(v.data());
  envp.push_back(nullptr);

  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    // The child leaves through _exit on failure, so the parent's exit handlers and destructors do
    // not run a second time in the copy. Launch has returned true by then; a failed start shows
    // only as a program that has ended.
    if (chdir(folder.c_str()) != 0) _exit(127);
    if (!output.empty()) {
      // Opened after chdir, so a relative output path counts from `folder`. Both streams share one
      // file offset and do not overwrite each other.
      const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0 || dup2(fd, 1) < 0 || dup2(fd, 2) < 0) _exit(127);
      close(fd);
    }
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // execve does not search PATH: command[0] must be a path, and a relative one counts from
    // `folder`.
    execve(command[0].c_str(), argv.data(), envp.data());
    _exit(127);
  }
  program_ = child;
  return true;
}

bool XSession::ProgramRunning() {
  if (program_ <= 0) return false;
  if (waitpid(program_, nullptr, WNOHANG) == program_) {
    // Once reaped, the pid may be given to another process, so it is forgotten at once.
    program_ = -1;
    return false;
  }
  return true;
}

int XSession::Shell(const std::string& command) {
  // The shell applies this assignment to the first simple command only; after a ';' or a pipe
  // DISPLAY is the inherited one.
  const std::string line = "DISPLAY=" + display_ + " " + command;
  const int status = std::system(line.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string XSession::FindWindow(const std::string& terms, double seconds) {
  // Searched once per try rather than with xdotool's --sync: while Wine
  // makes its prefix, helper windows come and go, and one that closes
  // between xdotool's listing and its look at it ends a synced search with
  // an X error instead of a window.
  const std::string command =
      "DISPLAY=" + display_ + " xdotool search --onlyvisible " + terms + " 2>/dev/null";
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    std::string window;
    if (FILE* out = popen(command.c_str(), "r")) {
      char line[64];
      if (std::fgets(line, sizeof line, out)) window = line;
      pclose(out);
    }
    // For blank output find_last_not_of gives npos, and npos + 1 is 0, so the whole string is
    // erased.
    window.erase(window.find_last_not_of("\r\n") + 1);
    if (!window.empty()) return window;
    // Checked after the search, so even zero seconds or an ended program gets one try.
    if (std::chrono::steady_clock::now() >= end || !ProgramRunning()) return "";
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
}

bool XSession::PressKey(const std::string& key, int holdMs) {
  // Held across several frames, as a person presses: the game polls the
  // keyboard once per frame.
  const bool down = Shell("xdotool keydown " + key) == 0;
  std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
  // The key is released even when pressing it failed; `down` stands last so that it cannot
  // short-circuit the release.
  return Shell("xdotool keyup " + key) == 0 && down;
}

bool XSession::HoldKeyUntil(const std::string& key, double seconds,
                            const std::function<bool()>& done) {
  if (Shell("xdotool keydown " + key) != 0) return false;
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  bool held = false;
  // `done` is asked before the clock, so a condition met during the last sleep still counts.
  while (!(held = done()) && std::chrono::steady_clock::now() < end && ProgramRunning())
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  Shell("xdotool keyup " + key);
  return held;
}

bool XSession::Grab(ScreenGrab& out, const std::string& pngPath) {
  if (Shell("import -window root '" + pngPath + "' 2>/dev/null") != 0) return false;
  SDL_Surface* loaded = IMG_Load(pngPath.c_str());
  if (!loaded) return false;
  // The PNG may load in another pixel format; this fixes three bytes per pixel in the order red,
  // green, blue.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  if (!rgb) return false;
  out.width = rgb->w;
  out.height = rgb->h;
  out.rgb.resize(size_t(rgb->w) * rgb->h * 3);
  // Copied row by row because SDL may pad rows, making pitch larger than w * 3.
  for (int y = 0; y < rgb->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(rgb->pixels) + size_t(y) * rgb->pitch;
    std::copy(row, row + size_t(rgb->w) * 3, out.rgb.begin() + size_t(y) * rgb->w * 3);
  }
  SDL_FreeSurface(rgb);
  return true;
}

bool GrabUntil(XSession& x, const std::string& png, ScreenGrab& grab, double seconds,
               const std::function<bool(const ScreenGrab&)>& good) {
  const auto end =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(int(seconds * 1000));
  // At least one grab is tried, and a failed one only means another try.
  do {
    if (x.Grab(grab, png) && good(grab)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  } while (std::chrono::steady_clock::now() < end && x.ProgramRunning());
  return false;
}

bool ShowsAPicture(const ScreenGrab& g) {
  // 912 is 112 + 800 and 684 is 84 + 600: the size test must come first to keep the measures
  // inside the buffer. A black screen fails the mean, a plain white one the spread.
  return g.width >= 912 && g.height >= 684 && g.MeanLuminance(112, 84, 800, 600) > 20 &&
         g.LuminanceSpread(112, 84, 800, 600) > 8;
}
