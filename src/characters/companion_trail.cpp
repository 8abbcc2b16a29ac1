// The companion following the footprint trail: choosing a footprint, walking
// to it or to the player, healing, her mood, the anxiety meter and the
// regeneration of her hearts.
#include <algorithm>
#include <cmath>

#include "characters/companion.h"
#include "characters/companion_internal.h"
#include "characters/footprints.h"
#include "frame/kit.h"
#include "frame/shake.h"
#include "frame/sounds.h"
#include "objects/contact.h"
#include "objects/entity_access.h"
#include "objects/motion.h"

namespace {

constexpr int HEAL_START = 60;
constexpr int HEAL_PERIOD = 30;
constexpr int HEAL_AMOUNT = 2;
constexpr int REGEN_PERIOD = 100;

float Sq(float v) { return v * v; }

// The picture of a footprint record, when it still is that record's picture.
EffectEntry* FootprintPicture(int record) {
  // The footprint keeps its effect's slot in param4 as a float. The slot may since hold another
  // effect, so the type and the owner must match before the picture is touched.
  EffectEntry* e = fx::LiveEffect(int(gs.footprints[record].param4));
  return e && e->type == EFFECT_FOOTPRINT && e->ownerIndex == record ? e : nullptr;
}

void FadePicture(int record) {
  if (EffectEntry* e = FootprintPicture(record)) e->action = 1;
}

// The freshest active footprint within reach of her feet, or -1; n counts
// how often the best so far changed.
int ChooseFootprint(ObjectRecord& c, int& n) {
  // Distances are compared squared, from her feet at (x, sortY), and a print exactly on the edge
  // of reach does not count. On equal ages the lower slot wins. With ages 30, 10 and 20 within
  // reach in slots 0, 1 and 2, the result is 1 and n is 2; n stays 0 exactly when nothing is in
  // reach.
  int best = -1;
  for (int i = 0; i < FOOTPRINT_CAPACITY; ++i) {
    const FootprintRecord& fp = gs.footprints[i];
    if (!fp.active) continue;
    float reach = float(c.gaugeA + fp.radius);
    if (Sq(fp.x - c.x) + Sq(fp.y - c.sortY) >= reach * reach) continue;
    if (best != -1 && fp.age >= gs.footprints[best].age) continue;
    best = i;
    // A print that is beaten later in the loop has its picture faded as well.
    FadePicture(i);
    ++n;
    c.param3 = float(i);
  }
  // Active prints older than the chosen one fade too, even those out of her reach.
  if (best != -1)
    for (int i = 0; i < FOOTPRINT_CAPACITY; ++i)
      if (gs.footprints[i].active && gs.footprints[i].age > gs.footprints[best].age) FadePicture(i);
  return best;
}

void Stop(ObjectRecord& c) {
  c.vx = c.vy = 0.0f;
  c.speed = 0.0f;
}

// Velocity of `speed` from her feet toward (tx, ty).
void HeadFor(ObjectRecord& c, float tx, float ty) {
  // c.speed must be set before the call, because it scales both components.
  float theta = std::atan2(ty - c.sortY, tx - c.x);
  c.vx = std::cos(theta) * c.speed;
  c.vy = std::sin(theta) * c.speed;
}

void HealPlayer(ObjectRecord& c, ObjectRecord& p) {
  bool still = c.vx == 0.0f && c.vy == 0.0f;
  if (p.hp > 0 && p.action != PLAYER_BROKEN_DOWN && still) {
    c.workI += 1;
    // The first heal comes at a count of 60, then at 90, 120 and so on. Any frame that fails the
    // test above puts the count back to 0.
    if (c.workI >= HEAL_START && (c.workI - HEAL_START) % HEAL_PERIOD == 0)
      HealObject(HEAL_AMOUNT, gs.playerIndex);
  } else {
    c.workI = 0;
  }
}

void RaiseAnxiety(int object, float centreDistance) {
  ObjectRecord& c = gs.objects[object];
  // Anxiety grows faster with distance: one point every 3 frames at 512, every 2 at 612 and every
  // frame beyond 712.
  int period = std::max(1, int(3.0f - (centreDistance - 512.0f) / 200.0f));
  if (c.age % period == 0) {
    c.workF += 1;
    // Twelve icons spread over the 100 points: six up to 50, five more up to 91 and the last at
    // 100. FollowTrail uses the same scale when it brings them back.
    switch (c.workF) {
      case 8:
      case 16:
      case 25:
      case 33:
      case 41:
      case 50: SpawnAnxietyIcon(object, c.y - 10.0f, 1.0f); break;
      case 58:
      case 66:
      case 75:
      case 83:
      case 91: SpawnAnxietyIcon(object, c.y - 10.0f, 2.0f); break;
      default: break;
    }
    if (c.workF >= ANXIETY_MAX) {
      SpawnAnxietyIcon(object, c.y - 10.0f, 2.0f);
      c.workF = ANXIETY_MAX;
    }
  }
  int beat = c.workF <= 33 ? 40 : c.workF <= 66 ? 20 : 10;
  if (c.age % beat == 0) PlaySoundEffect(SE_HEART_CAUTION);
  if (c.workF >= ANXIETY_MAX) {
    // State 2 is neither calm (0) nor stranded (1), so FollowTrail neither raises nor lowers the
    // meter while it lasts.
    c.spawnTag = 2;
    c.action = COMPANION_PANICKING;
    c.guard = 2;
    SpawnPanicStars(object);
    // Panic cells are chosen by workH, so it has to start from 0.
    c.workH = 0;
    PlaySoundEffect(SE_DAMAGE_HIYO);
    StartShake(2, 15.0f, 15.0f, 1, 3, 0.4f);
  }
}

void DrawAnxietyMeter(int level) {
  DrawRect(28, 18, 232, 32, MakeColor(50, 50, 50), 1);
  uint32_t colour = level <= 33   ? MakeColor(155, 150, 255)
                    : level <= 66 ? MakeColor(150, 0, 255)
                                  : MakeColor(200, 0, 155);
  // The bar is 200 wide at full level, inside a border of 2: level 50 ends at x = 130.
  DrawRect(30, 20, 30 + level * 200 / 100, 30, colour, 1);
}

}  // namespace

void FollowTrail(int object) {
  ObjectRecord& c = gs.objects[object];
  // She moves by the velocity chosen in the previous call; the branches below only set the next
  // one.
  c.x += c.vx;
  c.y += c.vy;
  c.param3 = -1.0f;
  int n = 0;
  int chosen = ChooseFootprint(c, n);
  ObjectRecord* pp = fx::PlayerObject();
  if (!pp) {  // nobody to follow: stand still
    Stop(c);
    return;
  }
  ObjectRecord& p = *pp;
  float d2 = 0.0f;
  if (chosen != -1) d2 = Sq(gs.footprints[chosen].x - c.x) + Sq(gs.footprints[chosen].y - c.sortY);
  float p2 = Sq(p.x - c.x) + Sq(p.sortY - c.sortY);
  float nearReach = float(p.radius + COMPANION_RADIUS + 10);
  float walkReach = float(p.radius + c.gaugeA);
  // Leaving the near circle drops the healing count, which also ends the healing cells in Stand.
  if (p2 > nearReach * nearReach) c.workI = 0;

  if (p2 <= nearReach * nearReach) {
    Stop(c);
    c.workG = 0;
    HealPlayer(c, p);
  } else if (p2 <= walkReach * walkReach && p.spawnTag == 1) {
    c.speed = float(int(p.speed)) * 0.5f;
    HeadFor(c, p.x, p.sortY);
    FaceTowardPoint(object, p.x, p.sortY);
    AnimateCompanion(object);
    c.workG = 0;
  } else if (chosen != -1 && d2 > Sq(c.speed + 3.0f)) {
    const FootprintRecord& fp = gs.footprints[chosen];
    int life = int(fp.lifetime);
    float t = life > 0 ? float(fp.age) / float(life) : 1.0f;
    float threshold = p.runState == 1 ? 0.6f : 0.2f;
    // Between the threshold and 0.1 above it the speed stays as it was, so it does not flicker.
    // With a threshold of 0.2, a print at 0.15 of its life gives 0.6 of the player's speed, 0.25
    // changes nothing and 0.35 gives full speed.
    if (t > threshold + 0.1f)
      c.speed = p.speed;
    else if (t <= threshold)
      c.speed = p.speed * 0.6f;
    HeadFor(c, fp.x, fp.y);
    FaceTowardPoint(object, fp.x, fp.y);
    c.workG = 0;
  } else {
    Stop(c);
    if (gs.companionMarkerIndex == -1) {
      SpawnMarkerAbove(object, 5, -1.0f, -1.0f);
      c.workG = 1;
    }
    // A print already underfoot leads nowhere, so n is cleared and she can count as stranded
    // below.
    n = 0;
  }

  bool stranded = n == 0 && p2 > walkReach * walkReach;
  if (stranded) Stop(c);
  float centreDistance = std::sqrt(Sq(p.x - c.x) + Sq(p.y - c.y));

  if (c.spawnTag == 0 && stranded) {
    c.spawnTag = 1;
    // The icons for the anxiety she still has come back at once: level 75 gives 9, the last three
    // with param1 2.0.
    int icons = c.workF * 12 / 100;
    for (int k = 0; k < icons; ++k) SpawnAnxietyIcon(object, c.y, k < 6 ? 1.0f : 2.0f);
  } else if (c.spawnTag == 1 && !stranded) {
    c.spawnTag = 0;
  }

  if (c.spawnTag == 1 && n == 0 && gs.frozenFlag == 0) RaiseAnxiety(object, centreDistance);

  if (c.spawnTag == 0) {
    // She calms faster near the player: a point every frame below distance 80, every third frame
    // at 160 and every fifth from 320 on.
    int period = std::min(5, int(centreDistance / 80.0f + 1.0f));
    if (c.age % period == 0 && c.workF > 0) c.workF -= 1;
  }

  if (c.workF != 0 && c.action != COMPANION_PANICKING) DrawAnxietyMeter(c.workF);

  if (c.hp < REGEN_LIMIT && c.age % REGEN_PERIOD == 0) {
    c.hp += 1;
    if (c.hp == REGEN_LIMIT) PlaySoundEffect(SE_RECOVER_);
  }
}
