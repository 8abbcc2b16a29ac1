// The SDL2 backend of the kit: a real window (or an off-screen surface),
// SDL rendering, SDL_ttf text, SDL_mixer sound, keyboard and game-controller
// input, and the pacing of the frame loop at 60 updates per second.
//
// Window mode (the game): a 1024 x 768 resizable window whose picture is
// scaled to fit with its 4:3 shape kept and black bars beside it,
// F11 toggles fullscreen. The `opengl` render driver is used where it can be
// created, else `software`. Vertical sync paces the loop only where the
// display reports exactly 60 Hz; elsewhere frames are paced by deadlines.
//
// Off-screen mode (the tester's launcher):
//
//   SdlKitOptions options;
//   options.offscreen = true;
//   SdlKit kit(options);
//   kit.input.keys[KEY_Z] = 1;      // input injected per frame, as headless
//   KitUseBackend(&kit);
//   ... KitStartup(), frames ...
//   kit.SaveScreenshot("frame.png");
//
// renders with SDL's software renderer into a 1024 x 768 surface with no
// window and no audio device, reads its input from `input` instead of the
// devices, seeds the random sources with `options.seed`, and runs on a
// virtual clock that advances 1000/60 ms per Present, without waiting: the
// same run gives the same pictures.
//
// SaveScreenshot: the back buffer (1024 x 768, the last frame drawn) as a PNG
// file; false when it cannot be written. A window draws straight into itself
// and keeps no back buffer unless `keepBackBuffer` asks for one (at the cost
// of a copy of the whole picture each frame).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>

#include "backends/headless/headless_kit.h"
#include "backends/sdl/frame_pacer.h"
#include "backends/sdl/sdl_canvas.h"
#include "backends/sdl/sdl_images.h"
#include "backends/sdl/sdl_input.h"
#include "backends/sdl/sdl_sound.h"
#include "backends/sdl/sdl_text.h"

struct SdlKitOptions {
  bool offscreen = false;
  uint64_t seed = HeadlessKit::DEFAULT_SEED;  // off-screen mode only
  bool keepBackBuffer = false;                // window mode: for screenshots
  // Window mode, for a host that runs the frame loop itself (a web page):
  bool paceFrames = true;          // false: Present returns at once; the host keeps 60 Hz
  bool resizable = true;           // false: the window keeps its size (a page scales it)
  bool soundAtFirstPress = false;  // silent until the first key, button or touch press
  bool decodeOnWorker = true;      // false: no worker threads (pictures decode one sheet after
                                   // each frame, sounds as they load)
  // SDL's software renderer before the GPU ones: faster where the GPU
  // drivers are themselves drawn by the CPU (a browser's WebGL without a GPU).
  bool softwareRendererFirst = false;
  // A window in real pixels on a high-density screen. A web page drawn by
  // SDL's software renderer cannot have it: its frame lands unscaled in the
  // corner of a canvas of real pixels, so the page scales a plain one.
  bool highDpi = true;
};

class SdlKit : public KitBackend {
 public:
  SdlKit() : SdlKit(SdlKitOptions{}) {}
  explicit SdlKit(const SdlKitOptions& options);
  ~SdlKit() override;

  // Off-screen mode: the input the next frames see, until changed.
  HeadlessInput input;
  // Window mode: called as each frame has been handed to the window, before
  // the wait for the next one (the tester's frame log).
  std::function<void()> onPresented;

  bool SaveScreenshot(const char* pngPath);

  // Off: the next frames are run but not shown (drawing, clearing and the
  // present do nothing), for a host that fell behind and catches up on the
  // game's updates (a web page whose frames take long to draw).
  void ShowFrames(bool on) { framesShown = on; }

  // For tests: the drawing surface and the renderer's name.
  SdlCanvas& Canvas() { return canvas; }
  const char* RendererName() const;
  size_t GlyphCount() const { return text.GlyphCount(); }

  // On: joypad input keeps arriving while the window is not focused.
  void SetAlwaysRun(int on) override { alwaysRun = on != 0; }
  void SetWindowTitle(const char* sjisTitle) override;
  // The program's icon resource (Windows; elsewhere there are none).
  void SetWindowIcon(int resourceId) override;
  void SetScreenMode(int width, int height, int bits, int hz) override;
  void SetWindowResizable(int resizable, int scaleToWindow) override;
  void SetDrawFilter(int bilinear) override;
  void SetFullscreen(int on) override;
  void SetFramePace(int percent) override;

  int Startup() override;
  int PumpMessages() override;
  int ClearScreen() override;
  void Present() override;
  void Shutdown() override;
  void RequestQuit() override { quit = true; }

  int LoadImageSheet(const char* path, int cells, int columns, int rows, int cellW, int cellH,
                     int* handles) override;
  void DecodeImageFirst(int handle) override { images.DecodeFirst(handle); }
  void FinishLoading() override;
  // Pictures and sounds loaded but not yet ready to draw or play.
  int LoadsPending() const { return images.PendingSheets() + sound.DecodingSounds(); }
  void DrawImageRotated(float x, float y, double scale, double angle, int handle, int transparent,
                        int flip) override;
  void SetBlendMode(int mode, int param) override;
  void SetDrawBrightness(int r, int g, int b) override;
  void DrawRect(int x1, int y1, int x2, int y2, uint32_t colour, int fill) override;
  void DrawString(int x, int y, const char* sjis, uint32_t colour, int font) override;
  int CreateFont(const char* sjisFace, int size, int thickness, int type, int edgeSize) override;

  int LoadSound(const char* path, int playBuffers) override;
  void PlaySound(int handle, int mode, int fromStart) override;
  int IsSoundPlaying(int handle) override;
  void StopSound(int handle) override;
  void SetSoundVolume(int volume, int handle) override;

  uint32_t ReadJoypad(int pad) override;
  int CountJoypads() override;
  void ReadKeyboard(uint8_t keys[256]) override;
  int64_t NowMs() override;

 private:
  int StartWindow();
  int StartOffscreen();
  SDL_Renderer* CreateRenderer(bool vsync);
  void FinishDrawing();
  void WaitForNextFrame();
  void ToggleFullscreen();

  SdlKitOptions options;
  std::string sjisTitle;
  int width = 1024, height = 768;
  bool resizable = true;
  bool fullscreenAsked = false;  // before start-up: the window opens fullscreen
  int pacePercent = 100;
  bool alwaysRun = false;
  // The game was asked to end (its window closed, SIGTERM, Ctrl+C, the quit
  // row): the files still to load at start-up are not read, so it ends at
  // once instead of after the loading.
  bool EndAsked();
  // The renderer tried first is an OpenGL one (asked for, or the default).
  bool OpenGlRendererFirst() const;

  bool started = false;
  bool quit = false;
  bool framesShown = true;

  SDL_Window* window = nullptr;
  bool noOpenGl = false;          // a window for OpenGL could not be made
  SDL_Surface* screen = nullptr;  // off-screen target
  SDL_Renderer* renderer = nullptr;
  void (*finishGl)() = nullptr;  // glFinish of an OpenGL renderer
  SdlCanvas canvas;
  SdlImages images{canvas, options.decodeOnWorker};
  SdlText text{canvas};
  SdlSound sound{options.decodeOnWorker};
  SdlInput devices;

  FramePacer pacer;
  bool vsync = false;
  int shortFrames = 0;      // presents that vertical sync did not hold back
  int64_t lastPresent = 0;  // counter ticks
  int64_t startCounter = 0;
  int64_t presented = 0;
};
