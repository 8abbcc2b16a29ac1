// Lifecycle of the SDL kit: start-up in window or off-screen mode, events,
// frames and their pacing, shut-down, screenshots.
#include "backends/sdl/sdl_kit.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "backends/sdl/display_probe.h"
#include "backends/sdl/sjis_converter.h"
#include "backends/sdl/window_name.h"

namespace {

constexpr int REFRESH_FOR_VSYNC = 60;
// A vsync'd present that returns sooner than this did not wait for the
// display; after a few of them the loop paces itself.
constexpr double SHORT_FRAME_MS = 12.0;
constexpr int SHORT_FRAMES_TO_GIVE_UP_VSYNC = 30;

int RenderDriverIndex(const char* name) {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
  }
  return -1;
}

// SDL falls back to a video driver that shows nothing when no window system
// answers; that counts as a display only when it was asked for by name.
bool RealDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  if (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) return true;
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  return requested && std::strcmp(requested, driver) == 0;
}

}  // namespace

SdlKit::SdlKit(const SdlKitOptions& o) : options(o), resizable(o.resizable) {}

SdlKit::~SdlKit() {
  if (started) Shutdown();
}

const char* SdlKit::RendererName() const {
  SDL_RendererInfo info;
  return renderer && SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "";
}

void SdlKit::SetWindowTitle(const char* t) {
  sjisTitle = t ? t : "";
  if (!window) return;
  const std::string utf8 = SjisConverter().ToUtf8(sjisTitle.c_str());
  SDL_SetWindowTitle(window, utf8.c_str());
  SetOlderWindowName(window, utf8);
}

void SdlKit::SetWindowIcon(int resourceId) {
  const std::string id = std::to_string(resourceId);
  SDL_SetHint(SDL_HINT_WINDOWS_INTRESOURCE_ICON, id.c_str());
  SDL_SetHint(SDL_HINT_WINDOWS_INTRESOURCE_ICON_SMALL, id.c_str());
}

void SdlKit::SetScreenMode(int w, int h, int, int) {
  if (started || w <= 0 || h <= 0) return;
  width = w;
  height = h;
}

void SdlKit::SetWindowResizable(int r, int) { resizable = r != 0 && options.resizable; }

void SdlKit::SetDrawFilter(int bilinear) {
  canvas.SetBilinear(bilinear != 0);
  images.ApplyFilter();
}

void SdlKit::SetFullscreen(int on) {
  fullscreenAsked = on != 0;
  if (window) SDL_SetWindowFullscreen(window, fullscreenAsked ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// A slower pace: frames due further apart. Vertical sync cannot wait for
// less than a whole refresh, so below 100 % the deadlines pace the loop.
void SdlKit::SetFramePace(int percent) {
  percent = percent < 10 ? 10 : percent > 100 ? 100 : percent;
  if (percent == pacePercent) return;
  pacePercent = percent;
  pacer.framesPerSecond = 60 * percent / 100;
  if (started && !options.offscreen) pacer.Reset(int64_t(SDL_GetPerformanceCounter()));
}

int SdlKit::Startup() {
  if (started) return 0;
  quit = false;
  presented = 0;
  int result = options.offscreen ? StartOffscreen() : StartWindow();
  if (result != 0) return result;
  if (TTF_Init() != 0) std::fprintf(stderr, "kit: no text: %s\n", TTF_GetError());
  IMG_Init(IMG_INIT_PNG);
  started = true;
  return 0;
}

int SdlKit::StartOffscreen() {
  screen = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  renderer = screen ? SDL_CreateSoftwareRenderer(screen) : nullptr;
  if (!renderer || !canvas.Create(renderer, width, height)) {
    std::fprintf(stderr, "cannot start the kit: no off-screen surface: %s\n", SDL_GetError());
    Shutdown();
    return -1;
  }
  KitSeedRandom(options.seed);
  return 0;
}

bool SdlKit::OpenGlRendererFirst() const {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (asked && asked[0])
    return RenderDriverIndex(asked) >= 0 && std::strncmp(asked, "opengl", 6) == 0;
  return !options.softwareRendererFirst && RenderDriverIndex("opengl") >= 0;
}

SDL_Renderer* SdlKit::CreateRenderer(bool withVsync) {
  Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (withVsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  static constexpr const char* GPU_FIRST[] = {"opengl", "opengles2", "software"};
  static constexpr const char* SOFTWARE_FIRST[] = {"software", "opengl", "opengles2"};
  const bool softwareFirst = options.softwareRendererFirst || !DisplayDrawsOnGpu(window);
  if (softwareFirst || noOpenGl) {
    // The window's pixels go straight to the display, not through an
    // OpenGL texture SDL would otherwise make for them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  const auto& order = softwareFirst ? SOFTWARE_FIRST : GPU_FIRST;
  // A renderer named by the player (SDL_RENDER_DRIVER) is tried first.
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (asked && asked[0]) {
    const int index = RenderDriverIndex(asked);
    if (index >= 0) {
      if (SDL_Renderer* r = SDL_CreateRenderer(window, index, flags)) return r;
    }
    std::fprintf(stderr, "kit: renderer %s not available, choosing one\n", asked);
  }
  for (const char* driver : order) {
    if (noOpenGl && std::strncmp(driver, "opengl", 6) == 0) continue;
    int index = RenderDriverIndex(driver);
    if (index < 0) continue;
    if (SDL_Renderer* r = SDL_CreateRenderer(window, index, flags)) return r;
  }
  return nullptr;
}

int SdlKit::StartWindow() {
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, alwaysRun ? "1" : "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "cannot start the kit: no display (%s)\n", SDL_GetError());
    return -1;
  }
  if (!RealDisplay()) {
    std::fprintf(stderr, "cannot start the kit: no display (no window system answered)\n");
    SDL_Quit();
    return -1;
  }
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    std::fprintf(stderr, "kit: no joypads: %s\n", SDL_GetError());
  std::string title = SjisConverter().ToUtf8(sjisTitle.c_str());
  // Sizes in the system's scaled points, the picture in real pixels (a page
  // on a high-density screen, Windows at 150 %): the canvas draws at those.
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "1");
  const Uint32 flags =
      (options.highDpi ? SDL_WINDOW_ALLOW_HIGHDPI : 0) | (resizable ? SDL_WINDOW_RESIZABLE : 0) |
      (fullscreenAsked ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Made for OpenGL at once where its renderer comes first and SDL would
  // otherwise make the window again; without OpenGL, as before.
  noOpenGl = false;
  if (OpenGlWindowFromTheStart() && OpenGlRendererFirst()) {
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height, flags | SDL_WINDOW_OPENGL);
    // No OpenGL here: its renderers are not tried (trying one makes the
    // window again even when it fails).
    noOpenGl = window == nullptr;
  }
  if (!window)
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height, flags);
  SetOlderWindowName(window, title);
  SDL_DisplayMode mode{};
  vsync = window && SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 &&
          mode.refresh_rate == REFRESH_FOR_VSYNC;
  renderer = window ? CreateRenderer(vsync) : nullptr;
  // A renderer that cannot wait for the display (SDL's software one) leaves
  // the pacing to the loop.
  SDL_RendererInfo info{};
  if (vsync && (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 ||
                !(info.flags & SDL_RENDERER_PRESENTVSYNC)))
    vsync = false;
  finishGl = std::strncmp(RendererName(), "opengl", 6) == 0
                 ? reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))
                 : nullptr;
  if (!renderer || !canvas.Create(renderer, width, height, !options.keepBackBuffer)) {
    std::fprintf(stderr, "cannot start the kit: no window: %s\n", SDL_GetError());
    Shutdown();
    return -1;
  }
  SDL_SetWindowMinimumSize(window, width / 4, height / 4);
  if (options.soundAtFirstPress)
    sound.OpenAtFirstPress();
  else
    sound.Open();
  devices.Open();
  KitSeedRandom(uint64_t(SDL_GetPerformanceCounter()));
  pacer.ticksPerSecond = int64_t(SDL_GetPerformanceFrequency());
  startCounter = int64_t(SDL_GetPerformanceCounter());
  lastPresent = startCounter;
  pacer.Reset(startCounter);
  return 0;
}

void SdlKit::Shutdown() {
  text.Clear();
  images.Clear();
  sound.Close();
  devices.Close();
  canvas.Destroy();
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  if (screen) SDL_FreeSurface(screen);
  renderer = nullptr;
  finishGl = nullptr;
  window = nullptr;
  screen = nullptr;
  if (started) {
    TTF_Quit();
    IMG_Quit();
  }
  SDL_Quit();
  started = false;
  quit = true;
}

void SdlKit::ToggleFullscreen() {
  bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

int SdlKit::PumpMessages() {
  if (!started) return 1;
  if (options.offscreen) return quit ? 1 : 0;
  devices.BeginFrame();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) quit = true;
    // F11, not Alt+Enter: Enter is a game key.
    if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.scancode == SDL_SCANCODE_F11)
      ToggleFullscreen();
    if (sound.WaitingForPress() &&
        (e.type == SDL_KEYDOWN || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_FINGERDOWN))
      sound.FirstPress();
    devices.HandleEvent(e);
  }
  return quit ? 1 : 0;
}

int SdlKit::ClearScreen() {
  if (!started) return 1;
  if (framesShown) canvas.Clear();
  return 0;
}

void SdlKit::Present() {
  if (!started) return;
  ++presented;
  sound.EndFrame();
  if (!framesShown) return;
  if (options.offscreen) {
    SDL_RenderFlush(renderer);
    images.UploadDecoded();
    return;
  }
  if (options.paceFrames && (!vsync || pacePercent < 100)) {
    // Drawn to the end, then shown at its deadline: a frame that took longer
    // to update and draw is not shown later than its neighbours.
    images.DecodeOneQueued();  // in the time the frame would wait anyway
    images.UploadDecoded();
    canvas.ComposeWindow();
    FinishDrawing();
    WaitForNextFrame();
    canvas.ShowWindow();
    if (onPresented) onPresented();
    return;
  }
  // With vsync the display holds the frame back at the present.
  canvas.PresentToWindow();
  if (onPresented) onPresented();
  images.DecodeOneQueued();
  images.UploadDecoded();
  if (options.paceFrames) WaitForNextFrame();
}

void SdlKit::FinishDrawing() {
  SDL_RenderFlush(renderer);
  // A CPU rasteriser (llvmpipe) draws the queued commands only when made to
  // finish, else at the swap, which would then take as long as the drawing.
  if (finishGl) finishGl();
}

void SdlKit::WaitForNextFrame() {
  int64_t now = int64_t(SDL_GetPerformanceCounter());
  double sinceLast = double(now - lastPresent) * 1000.0 / double(pacer.ticksPerSecond);
  if (vsync && pacePercent == 100) {
    // Trust the display while it really holds frames back.
    shortFrames = sinceLast < SHORT_FRAME_MS ? shortFrames + 1 : 0;
    if (shortFrames >= SHORT_FRAMES_TO_GIVE_UP_VSYNC) {
      vsync = false;
      SDL_RenderSetVSync(renderer, 0);
      pacer.Reset(now);
    }
  } else {
    int64_t until = pacer.NextWait(now);
    if (until > now)
      std::this_thread::sleep_for(
          std::chrono::nanoseconds((until - now) * 1000000000 / pacer.ticksPerSecond));
  }
  lastPresent = int64_t(SDL_GetPerformanceCounter());
}

void SdlKit::FinishLoading() {
  if (!started || LoadsPending() == 0) return;
  images.FinishLoading();
  sound.FinishLoading();
  // Time spent loading is not play to catch up on.
  if (!options.offscreen && !vsync) pacer.Reset(int64_t(SDL_GetPerformanceCounter()));
}

bool SdlKit::SaveScreenshot(const char* pngPath) {
  if (!started || !pngPath) return false;
  SDL_Surface* s = canvas.ReadBack();
  if (!s) return false;
  bool ok = IMG_SavePNG(s, pngPath) == 0;
  SDL_FreeSurface(s);
  return ok;
}

int64_t SdlKit::NowMs() {
  if (options.offscreen || !started) return presented * 1000 / 60;
  return (int64_t(SDL_GetPerformanceCounter()) - startCounter) * 1000 / pacer.ticksPerSecond;
}
