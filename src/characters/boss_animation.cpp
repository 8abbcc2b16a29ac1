// The boss's cells and sounds, its health bar and its death step.
#include <cmath>

#include "characters/boss.h"
#include "characters/companion.h"
#include "characters/enemies_common.h"
#include "characters/object_types.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "frame/rimmed_text.h"
#include "objects/boss_assist.h"
#include "objects/counter_miss.h"
#include "objects/type_hooks.h"

namespace {

void SoundEvery(const ObjectRecord& b, int period) {
  if (b.age % period == 0) PlaySoundEffect(SE_READY_BOSS01);
}

// The spin-up adds bossIntroCount / 6 to the turn each frame, and 60 units make one cell. At a
// count of 60 a cell lasts 6 frames, and it gets shorter from there. Emote 2 then holds a steady 2
// frames a cell.
void EventPose(ObjectRecord& b) {
  b.frame = 0;
  if (b.emote == 1) {
    // The frame below still uses the spin-up turn; the steady spin starts on the next call.
    if (gs.bossIntroCount != 0 && gs.bossIntroCount > 199) b.emote = 2;
    const int turn = gs.bossIntroCount == 0 ? 0 : gs.bossIntroTurn;
    b.frame = (turn / 60) % 8 + 1;
    gs.bossIntroCount += 1;
    gs.bossIntroTurn += gs.bossIntroCount / 6;
    if (b.age >= 41) SoundEvery(b, 20);
  } else if (b.emote == 2) {
    SoundEvery(b, 10);
    b.frame = (b.age / 2) % 8 + 1;
  }
}

constexpr const char* CUE_OPEN = "\x82\xb7\x82\xab\x82\xa0\x82\xe8\x81\x49";  // すきあり！
constexpr const char* TAG_GENTLE = "\x82\xe2\x82\xb3\x82\xb5\x82\xa2";        // やさしい

// Text with a dark rim, readable over snow and smoke alike.
void DrawRimmedText(int x, int y, uint32_t colour, const char* sjis) {
  DrawRimmedString(x, y, sjis, colour, MakeColor(20, 10, 30), KIT_DEFAULT_FONT);
}

// The camera position lands on screen point 512, 384. Each value is cut to a whole number before
// the subtraction: x 9700 with the camera at 9640 gives 572.
int ScreenX(float x) { return static_cast<int>(x) - static_cast<int>(gs.cameraX) + 512; }
int ScreenY(float y) { return static_cast<int>(y) - static_cast<int>(gs.cameraY) + 384; }

// The reason of a missed counter, under Ruka for a moment.
void DrawCounterMiss() {
  CounterMissNote& note = counterMissNote;
  if (note.framesLeft <= 0) return;
  // Counts down before the player is looked up, so the note runs out even without a player. It
  // counts drawn frames, since only the health bar calls this.
  note.framesLeft -= 1;
  const ObjectRecord* p = LiveObject(gs.playerIndex);
  if (p == nullptr) return;
  const char* text =
      note.reason == MISS_GUARDED ? "\x82\xdc\x82\xbe\x20\x82\xa9\x82\xbd\x82\xa2"  // まだ かたい
      : note.reason == MISS_TOO_FAR
          ? "\x82\xc6\x82\xa8\x82\xb7\x82\xac\x82\xe9"                       // とおすぎる
          : "\x82\xcb\x82\xe7\x82\xa2\x82\xaa\x20\x82\xb8\x82\xea\x82\xbd";  // ねらいが ずれた
  DrawRimmedText(ScreenX(p->x) - 40, ScreenY(p->y) + 40, MakeColor(255, 240, 200), text);
}

}  // namespace

// More than drawing: this step also drops the guard during exhaustion, so the boss can't be
// stunned if it is skipped. It expects BossBrain to advance auxD.
void AnimateBoss(int boss) {
  ObjectRecord* p = LiveObject(boss);
  if (p == nullptr || p->type != BOSS) return;
  ObjectRecord& b = *p;
  // Started again whenever it has run out, which keeps the flying sound going.
  if (!SoundEffectPlaying(SE_SKY_FLY1)) PlaySoundEffect(SE_SKY_FLY1);
  if (gs.eventActive) {
    EventPose(b);
    return;
  }
  const int t = static_cast<int>(b.auxD);
  switch (b.action) {
    case 2:
      b.frame = (t / 60) % 8 + 1;
      SoundEvery(b, 30);
      break;
    case 4:
      b.frame = (t / 2) % 8 + 1;
      SoundEvery(b, b.auxD < 30.0f ? 20 : 10);
      break;
    case 5:
      // Cell 11 up to 60, cell 10 up to 80, then cell 11 with the guard open. BossBrain ends the
      // state past 300, so the window lasts about 220 frames.
      if (b.auxD < 60.0f) {
        b.frame = 11;
      } else if (b.auxD < 80.0f) {
        b.frame = 10;
      } else {
        b.frame = 11;
        // Tested before guard is cleared, so the sound plays once and not on each frame of the
        // window.
        if (b.guard != 0) PlaySoundEffect(SE_GUARD_OPEN);
        b.guard = 0;  // the open window: a counter can stun it now
      }
      break;
    case 6: b.frame = 12; break;
    default: b.frame = 0; break;
  }
}

void DrawBossHealthBar(int boss) {
  const ObjectRecord* b = LiveObject(boss);
  // The test on hpMax also protects the division that sizes the bar.
  if (b == nullptr || b->hp <= 0 || gs.eventActive || b->hpMax <= 0) return;
  const bool open = b->action == 5 && b->guard == 0;
  // The frame lights up while a counter can land and blinks in the last
  // second before the guard closes again.
  const bool closing = open && b->auxD > 240.0f && (b->age / 6) % 2 == 0;
  // Past an auxD of 240 the light switches every 6 frames until the window ends at 300.
  const uint32_t frame = open && !closing ? MakeColor(255, 210, 40) : MakeColor(50, 50, 50);
  DrawRect(397, 697, 803, 723, frame, 1);
  DrawRect(400, 700, 800, 720, MakeColor(20, 10, 10), 1);
  // Multiplied before the integer division: 250 of 500 gives 200 of the 400 pixels, whereas
  // dividing first would give 0.
  DrawRect(400, 700, 400 + b->hp * 400 / b->hpMax, 720, MakeColor(170, 20, 20), 1);
  if (open) {
    DrawRimmedText(410, 674, MakeColor(255, 230, 90), CUE_OPEN);
    // Over the boss too, where the eyes are.
    DrawRimmedText(ScreenX(b->x) - 36, ScreenY(b->drawY) - 150, MakeColor(255, 230, 90), CUE_OPEN);
  }
  if (GentleBoss()) DrawRimmedText(812, 702, MakeColor(170, 230, 170), TAG_GENTLE);
  DrawCounterMiss();
}

void BossDeathStep(int boss) {
  ObjectRecord* p = LiveObject(boss);
  if (p == nullptr || p->type != BOSS) return;
  ObjectRecord& b = *p;
  b.frame = 0;
  const ObjectRecord* c = Companion();
  // The alarm is stopped even when the companion is gone. CalmCompanion sets her action to 0, so
  // the next frames skip this block while she stays calm.
  if (c == nullptr || c->action != 0) {
    StopSoundEffect(SE_KEIKOKU);
    if (c != nullptr) CalmCompanion();
  }
  // Sets the width of the tremble that BossBrain draws during the event.
  b.workD = 5;
  b.action = 0;
  // The reaction comes from the hook table and may be unset.
  if (DefeatReaction defeated = HooksOf(BOSS).defeatReaction) defeated(boss);
  if (b.age % 10 == 0) BossSmokePuff(boss);
  b.vx = b.vy = 0.0f;
  b.auxC += std::sin(static_cast<float>(b.age) * PI_F / 50.0f);
  // The bob and the smoke both run on age, so this step has to advance it itself.
  b.age += 1;
  b.drawY = b.y - b.auxC + 10.0f;
  b.sortY = b.y + 110.0f - b.auxC;
}
