// Drawing with the SDL kit in a real window (run under Xvfb by `make bench`):
// start-up to the first title frame, whole frames of a typical and of the
// busiest stage, and the kit's overhead: the sprites of one busy frame drawn
// through the kit next to a bare SDL loop drawing the same sprites.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "backends/sdl/sdl_kit.h"
#include "frame/game_state.h"
#include "frame/kit_files.h"
#include "game_run.h"
#include "harness/run_start.h"
#include "loop/main_loop.h"
#include "story/event_helpers.h"

namespace {

struct SheetCell {
  std::string path;
  SDL_Rect rect;
};

// One DrawImageRotated call together with the blend mode and brightness in force at that moment,
// so each sprite can be replayed without knowing what was set before it.
struct SpriteCall {
  float x, y;
  double scale, angle;
  int handle, flip, blend, param, r, g, b;
};

// The window kit without frame pacing (frames run back to back), keeping the
// picture cells it loads and, while `recording`, the sprites it draws.
class BenchSdlKit : public SdlKit {
 public:
  bool recording = false;
  std::vector<SpriteCall> sprites;
  std::map<int, SheetCell> cells;

  void Present() override { Canvas().PresentToWindow(); }
  int LoadImageSheet(const char* path, int count, int columns, int rows, int cellW, int cellH,
                     int* handles) override {
    const int result = SdlKit::LoadImageSheet(path, count, columns, rows, cellW, cellH, handles);
    // Cells are numbered row by row: with 8 columns of 128 pixel cells, i = 10 is column 2, row 1,
    // so its rectangle starts at (256, 128). A failed load records nothing, and the column test
    // keeps the modulo from dividing by zero.
    for (int i = 0; result == 0 && i < count && columns > 0; ++i)
      cells[handles[i]] = {path, {i % columns * cellW, i / columns * cellH, cellW, cellH}};
    return result;
  }
  void SetBlendMode(int mode, int param) override {
    // Kept here because DrawImageRotated is not told the blend mode, yet the recording needs it.
    blend_ = mode;
    param_ = param;
    SdlKit::SetBlendMode(mode, param);
  }
  void SetDrawBrightness(int r, int g, int b) override {
    r_ = r, g_ = g, b_ = b;
    SdlKit::SetDrawBrightness(r, g, b);
  }
  void DrawImageRotated(float x, float y, double scale, double angle, int handle, int transparent,
                        int flip) override {
    if (recording)
      sprites.push_back({x, y, scale, angle, handle, flip, blend_, param_, r_, g_, b_});
    SdlKit::DrawImageRotated(x, y, scale, angle, handle, transparent, flip);
  }

 private:
  int blend_ = 0, param_ = 255, r_ = 255, g_ = 255, b_ = 255;
};

bool HaveDisplay(benchmark::State& state) {
  if (SDL_getenv("DISPLAY")) return true;
  state.SkipWithError("no X display: run under Xvfb (make bench does)");
  return false;
}

void LaunchTypical() {
  LaunchStage(0);
  for (int i = 0; i < 60; ++i) GameFrame();
}

void LaunchBusiest() {
  LaunchStage(5);
  SpawnWave(7);
  SpawnWave(0);
  for (int i = 0; i < 90; ++i) GameFrame();
}

void BM_SdlStartUpToFirstTitleFrame(benchmark::State& state) {
  if (!HaveDisplay(state)) return;
  for (auto _ : state) {
    BenchSdlKit kit;
    if (!StartGameForBench(state, kit, 3)) return;
    GameFrame();
    // The shutdown is left out of the measured time. The backend is cleared before `kit` goes out
    // of scope at the end of the iteration.
    state.PauseTiming();
    GameShutDown();
    KitUseBackend(nullptr);
    state.ResumeTiming();
  }
  state.counters["peak_rss_MiB"] = PeakRssMiB();
}
BENCHMARK(BM_SdlStartUpToFirstTitleFrame)->Unit(benchmark::kMillisecond)->Iterations(2);

// Runs one scene in the window, launching it again every 240 frames, and labels the result with
// the renderer in use.
void SdlFrames(benchmark::State& state, void (*launch)()) {
  if (!HaveDisplay(state)) return;
  BenchSdlKit kit;
  if (!StartGameForBench(state, kit, 3)) return;
  TimeFrames(state, launch, 240);
  state.counters["peak_rss_MiB"] = PeakRssMiB();
  state.SetLabel(kit.RendererName());
  GameShutDown();
  KitUseBackend(nullptr);
}

void BM_SdlTypicalStageFrame(benchmark::State& state) { SdlFrames(state, LaunchTypical); }
BENCHMARK(BM_SdlTypicalStageFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SdlBusiestStageFrame(benchmark::State& state) { SdlFrames(state, LaunchBusiest); }
BENCHMARK(BM_SdlBusiestStageFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The sprites of one frame of the busiest stage, with the kit that drew them.
struct BusyFrame {
  // The recorded handles belong to the sheets this kit loaded, so it has to live as long as the
  // sprites are replayed.
  BenchSdlKit kit;
  bool ready = false;
};

// Lets the scene run in first, then records exactly one GameFrame. On false the benchmark must
// return without drawing.
bool RecordBusyFrame(benchmark::State& state, BusyFrame& f) {
  if (!HaveDisplay(state) || !StartGameForBench(state, f.kit, 3)) return false;
  LaunchBusiest();
  f.kit.recording = true;
  GameFrame();
  // Has to be off before the replay: drawing through the kit would otherwise append to `sprites`
  // while the loop walks over it.
  f.kit.recording = false;
  state.counters["sprites"] = double(f.kit.sprites.size());
  return f.ready = true;
}

void EndBusyFrame() {
  GameShutDown();
  KitUseBackend(nullptr);
}

// Sets blend and brightness again for each sprite, as recorded, so the cost of those calls counts
// as part of the kit's overhead.
void BM_KitDrawsBusySprites(benchmark::State& state) {
  BusyFrame f;
  if (!RecordBusyFrame(state, f)) return;
  for (auto _ : state) {
    KitClearScreen();
    for (const SpriteCall& c : f.kit.sprites) {
      SetBlendMode(c.blend, c.param);
      SetDrawBrightness(c.r, c.g, c.b);
      DrawImageRotated(c.x, c.y, c.scale, c.angle, c.handle, 1, c.flip);
    }
    KitPresent();
  }
  EndBusyFrame();
}
BENCHMARK(BM_KitDrawsBusySprites)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same sprites with nothing but SDL: one texture per picture file,
// drawn straight to the window.
void BM_BareSdlDrawsBusySprites(benchmark::State& state) {
  BusyFrame f;
  if (!RecordBusyFrame(state, f)) return;
  SDL_Renderer* renderer = f.kit.Canvas().Renderer();
  // A null target sends the drawing to the window instead of a texture.
  SDL_SetRenderTarget(renderer, nullptr);
  std::map<std::string, SDL_Texture*> textures;
  for (const auto& [handle, cell] : f.kit.cells) {
    // Many handles share one picture file, so it is loaded once. A failed load is stored as null
    // too, which stops further attempts and lets the draw loop skip its sprites.
    if (textures.count(cell.path)) continue;
    std::vector<uint8_t> bytes;
    SDL_Texture* t = nullptr;
    // The stream reads straight from `bytes`, which outlives the call; the final 1 makes SDL_image
    // close the stream.
    if (KitLoadFile(cell.path.c_str(), bytes))
      t = IMG_LoadTexture_RW(renderer, SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    textures[cell.path] = t;
  }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const SpriteCall& c : f.kit.sprites) {
      // Looked up with find, since operator[] would add an empty cell for an unknown handle.
      const auto cell = f.kit.cells.find(c.handle);
      if (cell == f.kit.cells.end()) continue;
      SDL_Texture* t = textures[cell->second.path];
      if (!t) continue;
      // Mode 2 adds, all others blend by alpha. Mode 0 ignores its param: blend 0 with param 128
      // still draws at alpha 255.
      SDL_SetTextureBlendMode(t, c.blend == 2 ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
      SDL_SetTextureAlphaMod(t, Uint8(c.blend == 0 ? 255 : c.param));
      SDL_SetTextureColorMod(t, Uint8(c.r), Uint8(c.g), Uint8(c.b));
      const SDL_Rect& src = cell->second.rect;
      const float w = float(src.w * c.scale), h = float(src.h * c.scale);
      // The recorded position is the sprite's centre, while SDL wants the top left corner: a 128
      // pixel cell at scale 0.5 and x = 400 is 64 wide and starts at 368.
      const SDL_FRect dst{c.x - w / 2, c.y - h / 2, w, h};
      // Angles are recorded in radians and SDL takes degrees, so pi / 2 becomes 90. The null
      // centre turns the sprite about the middle of `dst`.
      SDL_RenderCopyExF(renderer, t, &src, &dst, c.angle * 180.0 / std::numbers::pi, nullptr,
                        c.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    SDL_RenderPresent(renderer);
  }
  // Freed while the renderer still exists, because destroying a renderer frees its textures as
  // well.
  for (auto& [path, t] : textures)
    if (t) SDL_DestroyTexture(t);
  EndBusyFrame();
}
BENCHMARK(BM_BareSdlDrawsBusySprites)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
