// The game as a web page (Emscripten): the same start-up and frames as the
// desktop program; what a page does differently is chosen here.
// - The browser calls the frame loop back once per display frame; the
//   CallbackPacer turns those calls into 60 game frames a second (fewer at
//   a slower game speed). Where a callback comes late (frames slow to
//   draw), the game's updates catch up and only the last of them is drawn:
//   the game keeps its speed, the page shows fewer frames.
// - The data set is preloaded at /game/mydat (its pictures and sounds as
//   packed archives), the fonts at /fonts (the build's RUKA_FONT_DIR).
// - The save folder is the browser's IndexedDB, mounted at /saves by
//   web/pre.js before this runs, and stored again after each write: the
//   save, the key configuration and the settings file alike.
// - Sound starts at the first key press (browsers' autoplay rule); pictures
//   decode between frames (a page has one thread); the page sizes the
//   canvas (4:3, as large as it fits). With WebGL the game draws at its
//   real pixel size, the device pixel ratio included; SDL's software
//   renderer draws 1024 x 768 and the browser scales the canvas (at real
//   pixels a frame of 1440 x 1080 took it 78 ms).
// - The page can read a few numbers of the game (never change them):
//   Module.gameState() in web/pre.js, for its browser test and for players
//   curious in the browser's console.
#include <emscripten.h>

#include "backends/sdl/callback_pacer.h"
#include "backends/sdl/sdl_kit.h"
#include "frame/data_folders.h"
#include "frame/game_state.h"
#include "frame/settings_file.h"
#include "loop/game_start.h"
#include "loop/main_loop.h"

namespace {

constexpr const char* DATA_FOLDER = "/game/mydat";
constexpr const char* SAVE_FOLDER = "/saves";

CallbackPacer pagePacer;

class PageKit final : public SdlKit {
 public:
  using SdlKit::SdlKit;
  void FilesWritten() override { EM_ASM(Module.storeSaves()); }
  // The browser calls back at its own rate; the pacer decides the frames.
  void SetFramePace(int percent) override { pagePacer.SetFramesPerSecond(60 * percent / 100); }
};

// Drawn frames as slow as 7.5 a second still keep the game at 60 updates.
constexpr int PAGE_CATCH_UP = 8;

PageKit* pageKit = nullptr;

void AnimationFrame() {
  const int due = pagePacer.FramesDue(emscripten_get_now());
  for (int i = 0; i < due; ++i) {
    pageKit->ShowFrames(i + 1 == due);
    if (GameFrame()) continue;
    GameShutDown();
    emscripten_cancel_main_loop();
    EM_ASM(Module.gameEnded());
    return;
  }
}

}  // namespace

// What Module.gameState() reads: the scene, the stage, the highest stage
// unlocked, whether an event runs, the player's position (0 without one),
// the frame and the menu cursor.
extern "C" EMSCRIPTEN_KEEPALIVE double GameStateNumber(int what) {
  const bool player = gs.playerIndex >= 0 && gs.playerIndex < OBJECT_CAPACITY;
  switch (what) {
    case 0: return gs.sceneState;
    case 1: return gs.stageNumber;
    case 2: return gs.unlockedStage;
    case 3: return gs.eventActive;
    case 4: return player ? gs.objects[gs.playerIndex].x : 0.0;
    case 5: return player ? gs.objects[gs.playerIndex].y : 0.0;
    case 6: return double(gs.frameCount);
    case 7: return gs.menuCursor;
    default: return 0.0;
  }
}

int main() {
  UseDataFolders({DATA_FOLDER, SAVE_FOLDER});
  LoadSettingsFile();
  InitGameStateBlock();
  SdlKitOptions options;
  options.paceFrames = false;
  options.soundAtFirstPress = true;
  options.decodeOnWorker = false;
  options.softwareRendererFirst = EM_ASM_INT(return Module.softwareRendererFirst() ? 1 : 0;) != 0;
  options.highDpi = !options.softwareRendererFirst;
  options.resizable = !options.softwareRendererFirst;
  static PageKit kit(options);
  pageKit = &kit;
  pagePacer.maxCatchUp = PAGE_CATCH_UP;
  KitUseBackend(&kit);
  if (GameStartUp() != 0) return 1;
  emscripten_set_main_loop(AnimationFrame, 0, 1);
  return 0;
}
