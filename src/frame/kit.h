// The kit: the only way the game reaches the window, drawing, sound, input,
// time, randomness and its data files.
//
// The game calls the free functions below. They forward to one active
// backend (`KitBackend`), chosen by the program before start-up: the SDL2
// backend for play, the headless backend for tests and replays.
//
// Texts handed to the kit (window title, drawn strings, font faces) are
// Shift-JIS (cp932) byte strings; the backend converts them where it draws.
// Paths are UTF-8, relative to the working directory; '\' and '/' both
// separate folders.
#pragma once

#include <cstdint>

// Keyboard codes of the 256-entry keyboard snapshot (DirectInput numbering).
enum KitKey : int {
  KEY_ESCAPE = 1,
  KEY_BACKSPACE = 14,
  KEY_RETURN = 28,
  KEY_Z = 44,
  KEY_X = 45,
  KEY_SPACE = 57,
  KEY_F11 = 87,
  KEY_UP = 200,
  KEY_LEFT = 203,
  KEY_RIGHT = 205,
  KEY_DOWN = 208,
};

// Joypad bits of ReadJoypad: directions, then button n (0-based) at 1 << (4 + n).
enum KitPadBit : uint32_t {
  PAD_DOWN = 1u << 0,
  PAD_LEFT = 1u << 1,
  PAD_RIGHT = 1u << 2,
  PAD_UP = 1u << 3,
};
constexpr uint32_t PadButton(int n) { return 1u << (4 + n); }

enum KitBlend : int {
  BLEND_NONE = 0,
  BLEND_ALPHA = 1,
  BLEND_ADD = 2,
  BLEND_SUB = 3,
};

// PlaySound modes.
enum KitPlayMode : int {
  PLAY_BACK = 1,  // one shot, in the background
  PLAY_LOOP = 3,
};

// Handles: 0 is never a valid handle (unloaded table entries stay 0);
// -1 is the failure value of a load. Both draw and play nothing.
constexpr int KIT_INVALID_HANDLE = -1;
constexpr int KIT_DEFAULT_FONT = -1;

class KitBackend {
 public:
  virtual ~KitBackend() = default;

  // Window set-up, before Startup.
  virtual void SetAlwaysRun(int) {}
  virtual void SetWindowTitle(const char* sjisTitle) {}
  virtual void SetWindowed(int) {}
  virtual void SetScreenMode(int width, int height, int bits, int hz) {}
  virtual void SetWindowIcon(int resourceId) {}
  virtual void SetLogOutput(int) {}
  virtual void SetWindowResizable(int resizable, int scaleToWindow) {}

  // Lifecycle.
  virtual int Startup() = 0;                 // -1 = failure
  virtual int SetDrawTarget() { return 0; }  // 0 = success
  virtual void SetDrawFilter(int bilinear) {}
  // The player's display choices: the whole screen or a window (before or
  // after start-up), and the pace of the frames in percent of 60 per second
  // (each frame the same, only shown later).
  virtual void SetFullscreen(int on) {}
  virtual void SetFramePace(int percent) {}
  virtual int PumpMessages() = 0;  // nonzero = quit
  virtual int ClearScreen() = 0;   // nonzero = failure
  virtual void Present() = 0;      // end of frame; paces the loop
  virtual void Shutdown() = 0;
  // Asks PumpMessages to report quit from now on (the title menu's quit row).
  virtual void RequestQuit() = 0;

  // Pictures.
  virtual int LoadImageSheet(const char* path, int cells, int columns, int rows, int cellW,
                             int cellH, int* handles) = 0;
  // A hint that the picture of `handle` is the first to be drawn: a backend
  // that decodes pictures in the background does its sheet before the others.
  virtual void DecodeImageFirst(int handle) {}
  // Makes every picture and sound loaded so far ready to draw and play,
  // waiting for what is still being decoded: the work a title screen hides,
  // done before a stage's first frame so that frame is not late.
  virtual void FinishLoading() {}
  virtual void DrawImageRotated(float x, float y, double scale, double angle, int handle,
                                int transparent, int flip) = 0;
  virtual void SetBlendMode(int mode, int param) = 0;
  virtual void SetDrawBrightness(int r, int g, int b) = 0;
  virtual void DrawRect(int x1, int y1, int x2, int y2, uint32_t colour, int fill) = 0;

  // Text. `font` is a CreateFont handle or KIT_DEFAULT_FONT.
  virtual void DrawString(int x, int y, const char* sjis, uint32_t colour, int font) = 0;
  virtual int CreateFont(const char* sjisFace, int size, int thickness, int type, int edgeSize) = 0;

  // Sound.
  virtual int LoadSound(const char* path, int playBuffers) = 0;
  virtual void PlaySound(int handle, int mode, int fromStart) = 0;
  virtual int IsSoundPlaying(int handle) = 0;
  virtual void StopSound(int handle) = 0;
  virtual void SetSoundVolume(int volume, int handle) = 0;

  // Input.
  virtual uint32_t ReadJoypad(int pad) = 0;
  virtual int CountJoypads() = 0;
  virtual void ReadKeyboard(uint8_t keys[256]) = 0;

  // Milliseconds since start-up.
  virtual int64_t NowMs() = 0;

  // The game's own files (save data, key configuration) were just written;
  // a backend that keeps them beyond the file system (a web page's storage)
  // stores them now.
  virtual void FilesWritten() {}
};

// Selects the backend the free functions forward to (not owned).
void KitUseBackend(KitBackend* backend);
KitBackend* KitActiveBackend();

// Seeds both random sources; backends seed from the clock, the headless
// backend from a fixed value so that runs repeat.
void KitSeedRandom(uint64_t seed);
uint64_t KitRandomState();

// --- The operations the game calls -------------------------------------

void KitSetAlwaysRun(int on);
void KitSetWindowTitle(const char* sjisTitle);
void KitSetWindowed(int on);
void KitSetScreenMode(int width, int height, int bits, int hz);
void KitSetWindowIcon(int resourceId);
void KitSetLogOutput(int on);
void KitSetWindowResizable(int resizable, int scaleToWindow);
int KitStartup();
int KitSetDrawTarget();
void SetDrawFilter(int bilinear);
void KitSetFullscreen(int on);
void KitSetFramePace(int percent);
int KitPumpMessages();
int KitClearScreen();
void KitPresent();
void KitShutdown();
void KitRequestQuit();
void KitFilesWritten();

int LoadImageSheet(const char* path, int cells, int columns, int rows, int cellW, int cellH,
                   int* handles);
void DecodeImageFirst(int handle);
void KitFinishLoading();
void DrawImageRotated(float x, float y, double scale, double angle, int handle, int transparent,
                      int flip);
void SetBlendMode(int mode, int param);
void SetDrawBrightness(int r, int g, int b);
void DrawRect(int x1, int y1, int x2, int y2, uint32_t colour, int fill);
uint32_t MakeColor(int r, int g, int b);

// printf-style; the result is cut at 1023 bytes.
void DrawText(int x, int y, uint32_t colour, const char* sjisFormat, ...)
    __attribute__((format(printf, 4, 5)));
void DrawTextWithFont(int x, int y, uint32_t colour, int font, const char* sjisFormat, ...)
    __attribute__((format(printf, 5, 6)));
void DrawStringWithFont(int x, int y, const char* sjis, uint32_t colour, int font);
int CreateFont(const char* sjisFace, int size, int thickness, int type, int edgeSize);

int LoadSound(const char* path, int playBuffers);
void PlaySound(int handle, int mode, int fromStart);
int IsSoundPlaying(int handle);
void StopSound(int handle);
void SetSoundVolume(int volume, int handle);

uint32_t ReadJoypad(int pad);
int CountJoypads();
void ReadKeyboard(uint8_t keys[256]);

int64_t KitNowMs();

// File-layer settings (not the backend's): a file named like a folder plus
// this extension is a packed archive standing in for the folder, scrambled
// with a key made from the key string. Set at start-up, before any load.
void KitSetArchiveExtension(const char* extension);
void KitSetArchiveKey(const char* keyString);

// Uniform integer 0..n inclusive.
int RandomInt(int n);
// The C library's rand() range, 0..32767, drawn from the kit's seeded
// generator so that runs repeat; for the few decisions that use it.
int StdRand();
