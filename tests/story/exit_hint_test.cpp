// The line under Ruka while an exit waits for Hiyo.
#include <gtest/gtest.h>

#include "backends/headless/headless_kit.h"
#include "frame/game_state.h"
#include "loop/game_start.h"
#include "objects/object_pool.h"
#include "objects/object_type.h"
#include "story/exit_hint.h"

namespace {

// Radii as the game gives them: an exit's arrow, Ruka, Hiyo.
int Spawn(int type, int variant, float x, float y) {
  SpawnObject(type, variant, x, y, 0, -1, 0, 0, 0, 0, -1, 0, 0);
  ObjectRecord& o = gs.objects[gs.objectHighIndex];
  o.age = 0;
  o.radius = type == AREA_EXIT ? 40 : type == PLAYER ? 23 : 16;
  return gs.objectHighIndex;
}

}  // namespace

// Ruka on an exit both must reach: the line shows until Hiyo stands on it
// too, following; an exit Ruka takes alone never shows it, nor does a scene.
TEST(ExitHint, ShowsWhileAnExitWaitsForHiyo) {
  struct Case {
    const char* what;
    int exitVariant;
    float hiyoX;  // the exit stands at x 1000
    int hiyoAction;
    int eventActive;
    bool shown;
  } cases[] = {
      {"Hiyo far behind", 0, 1400, COMPANION_FOLLOWING, 0, true},
      {"Hiyo on it, following", 0, 1010, COMPANION_FOLLOWING, 0, false},
      {"Hiyo on it, panicking", 0, 1010, COMPANION_PANICKING, 0, true},
      {"an exit Ruka takes alone", 2, 1400, COMPANION_FOLLOWING, 0, false},
      {"in a scene", 0, 1400, COMPANION_FOLLOWING, 1, false},
  };
  HeadlessKit kit;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InitGameStateBlock();
    KitUseBackend(&kit);
    Spawn(AREA_EXIT, c.exitVariant, 1000, 1000);
    gs.playerIndex = Spawn(PLAYER, 0, 1005, 1000);
    gs.companionIndex = Spawn(COMPANION, 0, c.hiyoX, 1000);
    gs.objects[gs.companionIndex].action = c.hiyoAction;
    gs.eventActive = c.eventActive;
    EXPECT_EQ(ExitHintShown(), c.shown);
    kit.draws.clear();
    DrawExitHint();
    int texts = 0;
    for (const DrawCall& d : kit.draws) texts += d.kind == DrawCall::TEXT;
    EXPECT_EQ(texts > 0, c.shown);
    KitUseBackend(nullptr);
  }
}

// Standing beside the exit, not on it, shows nothing.
TEST(ExitHint, NothingBesideTheExit) {
  InitGameStateBlock();
  Spawn(AREA_EXIT, 0, 1000, 1000);
  gs.playerIndex = Spawn(PLAYER, 0, 1300, 1000);
  EXPECT_FALSE(ExitHintShown());
}
