// Ruka's gauge: a bar of what she can still take before she sits down,
// under her name, to the right of Hiyo's hearts (which hang centred on
// screen (130, 100)). While she sits the bar fills again as she recovers.
#include "story/ruka_condition.h"

#include <algorithm>

#include "frame/game_state.h"
#include "frame/kit.h"
#include "objects/entity_access.h"
#include "objects/object_type.h"
#include "story/field_text.h"
#include "story/messages.h"

namespace {

constexpr int GAUGE_LEFT = 200, GAUGE_TOP = 98, GAUGE_WIDTH = 120, GAUGE_HEIGHT = 12;
constexpr int NAME_LEFT = 200, NAME_TOP = 76;
constexpr int LINE_LEFT = 60, LINE_TOP = 170, LINE_WIDTH = 520;
constexpr int BACKING_ALPHA = 170;
constexpr int RECOVERY_FRAMES = 150;  // the breakdown pose, frames
constexpr int LINE_AFTER_FRAMES = 240;

const char* const RUKA = "\x83\x8b\x83\x4a";                             // ルカ
const char* const RESTING = "\x82\xd0\x82\xc6\x82\xe2\x82\xb7\x82\xdd";  // ひとやすみ
// ルカは つかれて すわりこんだ。すこし まてば たちあがる。 (Shots, blows, bites
// and Hiyo's panic all tire her: the line names none of them.)
const char* const BREAKDOWN_LINE =
    "\x83\x8b\x83\x4a\x82\xcd\x20\x82\xc2\x82\xa9\x82\xea\x82\xc4\x20\x82\xb7\x82\xed\x82\xe8\x82"
    "\xb1\x82\xf1\x82\xbe\x81\x42\x82\xb7\x82\xb1\x82\xb5\x20\x82\xdc\x82\xc4\x82\xce\x20\x82\xbd"
    "\x82\xbf\x82\xa0\x82\xaa\x82\xe9\x81\x42";

// Presentation only, kept out of the state block: whether this run has
// shown the line, and how long it still shows.
bool brokeDownBefore = false;
int lineFrames = 0;
// Ruka's age last frame: a younger Ruka is a stage begun again (a continue
// after a game over), where a line left from before no longer fits.
int lastAge = 0;

const ObjectRecord* Ruka() { return fx::StartedObjectOfType(gs.playerIndex, PLAYER); }

// A dark translucent panel, as under Hiyo's hearts.
void Backing(int x1, int y1, int x2, int y2) {
  SetBlendMode(BLEND_ALPHA, BACKING_ALPHA);
  DrawRect(x1, y1, x2, y2, MakeColor(36, 40, 56), 1);
  SetBlendMode(BLEND_NONE, 255);
}

void DrawGauge(const ObjectRecord& p) {
  const bool resting = p.action == PLAYER_BROKEN_DOWN;
  const int left =
      resting ? std::clamp(p.workJ, 0, RECOVERY_FRAMES) * PLAYER_BREAK_DAMAGE / RECOVERY_FRAMES
              : std::clamp(PLAYER_BREAK_DAMAGE - p.hp, 0, PLAYER_BREAK_DAMAGE);
  const int fill = GAUGE_WIDTH * left / PLAYER_BREAK_DAMAGE;
  SetDrawBrightness(255, 255, 255);
  Backing(NAME_LEFT - 8, NAME_TOP - 4, GAUGE_LEFT + GAUGE_WIDTH + 8, GAUGE_TOP + GAUGE_HEIGHT + 8);
  DrawRect(GAUGE_LEFT - 2, GAUGE_TOP - 2, GAUGE_LEFT + GAUGE_WIDTH + 2,
           GAUGE_TOP + GAUGE_HEIGHT + 2, MakeColor(20, 16, 30), 1);
  const uint32_t colour = resting                          ? MakeColor(120, 150, 200)
                          : left * 3 < PLAYER_BREAK_DAMAGE ? MakeColor(240, 90, 60)
                                                           : MakeColor(250, 190, 70);
  if (fill > 0)
    DrawRect(GAUGE_LEFT, GAUGE_TOP, GAUGE_LEFT + fill, GAUGE_TOP + GAUGE_HEIGHT, colour, 1);
  DrawRect(GAUGE_LEFT - 2, GAUGE_TOP - 2, GAUGE_LEFT + GAUGE_WIDTH + 2,
           GAUGE_TOP + GAUGE_HEIGHT + 2, MakeColor(235, 225, 200), 0);
  DrawReadableText(NAME_LEFT, NAME_TOP, resting ? RESTING : RUKA, FieldTextColour(FIELD_TEXT_HUD),
                   BACKDROP_FIELD, KIT_DEFAULT_FONT);
}

}  // namespace

void DrawRukaCondition() {
  const ObjectRecord* p = Ruka();
  if (!p) return;
  if (p->age < lastAge) lineFrames = 0;
  lastAge = p->age;
  if (p->action == PLAYER_BROKEN_DOWN && !brokeDownBefore) {
    brokeDownBefore = true;
    lineFrames = RECOVERY_FRAMES + LINE_AFTER_FRAMES;
  }
  if (gs.frozenFlag == 1 || gs.eventActive == 1) return;
  // A sign's bubble may stand where the gauge does: the words come first.
  if (AnyMessageWindowOpen()) return;
  DrawGauge(*p);
  if (lineFrames <= 0) return;
  if (gs.paused == 0) --lineFrames;
  Backing(LINE_LEFT - 8, LINE_TOP - 5, LINE_LEFT + LINE_WIDTH + 8, LINE_TOP + 21);
  DrawReadableText(LINE_LEFT, LINE_TOP, BREAKDOWN_LINE, FieldTextColour(FIELD_TEXT_HUD),
                   BACKDROP_FIELD, KIT_DEFAULT_FONT);
}

int BreakdownLineFrames() { return lineFrames; }

void ForgetBreakdown() {
  brokeDownBefore = false;
  lineFrames = 0;
  lastAge = 0;
}
