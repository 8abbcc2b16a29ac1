// Interface kinds: footprint pictures, the companion's off-screen marker,
// the rings around the player, full-screen filters, the light, the
// prologue caption, the companion's health counter, the charge silhouette.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "characters/footprints.h"
#include "frame/kit.h"
#include "frame/sounds.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "objects/entity_access.h"
#include "objects/fx_math.h"
#include "story/field_text.h"
#include "story/story_effects.h"

namespace {

using fx::PI;

// While this holds, the companion's marker, the rings and the health counter are hidden. The
// filters, the light and the charge silhouette do not ask it.
bool Quiet() { return gs.frozenFlag == 1 || gs.eventActive == 1; }

// The health counter's sheet: cell n - 1 shows n hearts.
constexpr int HEALTH_CELLS = 10;
constexpr int HEALTH_PULSE_FRAMES = 20;

void FollowCameraCentre(EffectEntry& e) {
  e.x = gs.cameraX;
  e.y = gs.cameraY;
}

// Brightness of a footprint from the player's glow counter.
int GlowBrightness() {
  // The counter itself up to 255, held at 255 up to 399, then one step down per count: 400 gives
  // 255 and 554 gives 101, which meets the flat 100 used beyond. A negative counter also gives
  // 100, and no player gives 255.
  const ObjectRecord* p = fx::PlayerObject();
  int e = p ? p->workG : 255;
  if (e >= 0 && e <= 255) return e;
  if (e >= 256 && e <= 399) return 255;
  if (e >= 400 && e <= 554) return 655 - e;
  return 100;
}

}  // namespace

// The picture takes its place from a footprint record but runs on its own age, so it stays where
// it was and still frees itself after the record goes inactive. Age -1 marks a fresh entry, and
// that call only sets it up.
void UpdateFootprintPicture(int entry) {
  EffectEntry& e = gs.effects[entry];
  bool ownRecord = e.ownerIndex >= 0 && e.ownerIndex < FOOTPRINT_CAPACITY;
  if (e.age == -1) {
    e.param1 = FOOTPRINT_LIFETIME;
    e.frameBase = 1;
    e.drawMode = 6;
    SetTint(e, 255, 255, 250);
    e.action = 0;
    if (ownRecord) gs.footprints[e.ownerIndex].param4 = float(entry);
    e.frame = e.param2 == 1.0f ? 0 : -1;
    e.scale = 1.5f;
    e.age = 0;
    return;
  }
  if (ownRecord && gs.footprints[e.ownerIndex].active) {
    e.x = gs.footprints[e.ownerIndex].x;
    e.y = gs.footprints[e.ownerIndex].y;
  }
  static constexpr float ROTATION_BY_DIR[8] = {PI,   3 * PI / 4, PI / 2,     PI / 4,
                                               0.0f, 7 * PI / 4, 3 * PI / 2, 5 * PI / 4};
  if (e.dir >= 0 && e.dir < 8) e.rotation = ROTATION_BY_DIR[e.dir];
  int glow = GlowBrightness();
  // Grey first, then channels are dropped: action 0 leaves red, action 1 yellow, and other values
  // keep the grey.
  SetTint(e, glow, glow, glow);
  if (e.action == 0)
    e.tintG = e.tintB = 0;
  else if (e.action == 1)
    e.tintB = 0;
  int lifetime = std::max(1, int(e.param1));
  e.age += 1;
  e.blendParam = float(e.age) <= 0.9f * float(lifetime) ? 255 : 255 - e.age * 255 / lifetime;
  if (e.age >= lifetime) FreeEffect(entry);
}

void UpdateCompanionMarker(int entry) {
  EffectEntry& e = gs.effects[entry];
  if (e.age == -1) {
    e.auxA = 2.0f;
    e.drawMode = 6;
    e.scale = 2.0f;
    e.blendParam = 255;
    SetTint(e, 255, 255, 255);
    e.frame = -1;
    e.radius = 30;
    e.age = 0;
    return;
  }
  // Hidden until the tests below pass, so an early return leaves no stale marker on screen.
  e.frame = -1;
  if (Quiet()) return;
  const ObjectRecord* c = fx::CompanionObject();
  const ObjectRecord* p = fx::PlayerObject();
  if (c && p && c->hp >= 1) {
    float distance = std::hypot(c->x - p->x, c->y - p->y);
    // Shrinks with distance: 2.0 at 512, 1.0 at 912, and 0.5 from 1112 on.
    e.auxA = std::max(0.5f, 2.0f - (distance - 512.0f) / 400.0f);
    if (std::fabs(c->x - p->x) >= float(c->radius + 512) ||
        std::fabs(c->y - p->y) >= float(c->radius + 384)) {
      if (c->action == 2) {
        SetTint(e, 255, 0, 0);
        e.scale = e.auxA + float(e.age % 30) * 0.02f;
      } else {
        SetTint(e, 255, 255, 255);
        e.scale = e.auxA;
      }
      float margin = float(e.radius);
      // Her own position pulled into the 1024 x 768 view around the camera, 30 short of the edge,
      // so the marker sits on the side where she is.
      e.x = std::clamp(c->x, gs.cameraX - 512.0f + margin, gs.cameraX + 512.0f - margin);
      e.y = std::clamp(c->y, gs.cameraY - 384.0f + margin, gs.cameraY + 384.0f - margin);
      e.frame = 0;
    }
  }
  e.age = NextAge(e.age, 999999, 1);
}

void UpdateRing(int entry) {
  EffectEntry& e = gs.effects[entry];
  if (e.age == -1) {
    e.frame = -1;
    SetTint(e, 255, 255, 255);
    e.flip = 1;
    e.blendParam = 150;
    if (e.variant == 0) gs.damageHudIndex = entry;
    e.age = 0;
    return;
  }
  const ObjectRecord* p = fx::PlayerObject();
  if (p) {
    e.x = p->x;
    e.y = p->y;
  }
  if (Quiet() || !p) {
    e.frame = -1;
  } else if (e.variant == 0) {
    e.frameBase = 8;
    e.drawMode = 6;
    bool steering = gs.actionHeld[ACTION_UP] > 0 || gs.actionHeld[ACTION_DOWN] > 0 ||
                    gs.actionHeld[ACTION_LEFT] > 0 || gs.actionHeld[ACTION_RIGHT] > 0;
    // Guarding holds 150 and wins over steering, which fades by 5 a call down to 50. Standing
    // still climbs by 4 until past 150, so it can end at 154.
    if (p->guard > 0)
      e.blendParam = 150;
    else if (steering)
      e.blendParam = std::max(50, e.blendParam - 5);
    else if (p->vx == 0.0f && p->vy == 0.0f && e.blendParam <= 150)
      e.blendParam += 4;
    // 24 hp gives frame 0 and 1 hp gives frame 23; at 0 hp the ring is hidden.
    e.frame = p->hp == 0 ? -1 : 24 - p->hp;
  } else if (e.variant == 1) {
    e.drawMode = 6;
    SetTint(e, 255, 255, 255);
    e.frame = -1;
  } else if (e.variant == 2) {
    e.frameBase = 24;
    e.blendParam = 255;
    int c = p->charge;
    // Frames 56 down to 24 are run through twice: charge 0 to 1000 in blue, then 1001 starts again
    // at 88 - 32 = 56 in white with another draw mode.
    if (c >= 1001) {
      e.drawMode = 4;
      SetTint(e, 255, 255, 255);
      e.frame = 88 - c / 31;
    } else {
      e.drawMode = 6;
      SetTint(e, 0, 155, 255);
      e.frame = 56 - c / 31;
    }
  }
  e.age = NextAge(e.age, 999999, 1);
}

void UpdateFilter(int entry) {
  EffectEntry& e = gs.effects[entry];
  FollowCameraCentre(e);
  e.drawMode = 6;
  if (e.age == -1) {
    e.blendParam = int(e.param2);
    // param1 is the order for the black filter: 0 raises the blend to param3, 1 lowers it to 0,
    // and -1 rests. Reaching either end puts it back to -1.
    e.param1 = -1.0f;
    if (e.variant == 0) {
      SetTint(e, 0, 0, 0);
      e.frame = 0;
      gs.fadeFilterEffect = entry;
    } else if (e.variant == 1) {
      SetTint(e, 255, 0, 0);
      e.frame = 1;
      gs.dangerFilterEffect = entry;
    }
    e.age = 0;
    return;
  }
  if (e.variant == 0) {
    if (e.param1 == 0.0f) {
      e.blendParam += 15;
      if (float(e.blendParam) >= e.param3) {
        e.blendParam = int(e.param3);
        e.param1 = -1.0f;
      }
    } else if (e.param1 == 1.0f) {
      e.blendParam -= 15;
      if (e.blendParam <= 0) {
        e.blendParam = 0;
        e.param1 = -1.0f;
      }
    }
  } else if (e.variant == 1) {
    const ObjectRecord* c = fx::CompanionObject();
    if (c && c->action == 2 && c->hp > 0) {
      PlaySoundEffectUnlessPlaying(SE_KEIKOKU);
      // A wave 60 counts long between 100 and 200: age 0 gives 150, age 15 about 200, age 45 about
      // 100.
      e.blendParam = int((std::sin(float(e.age) * PI / 30.0f) + 1.0f) * 0.5f * 100.0f + 100.0f);
    } else {
      e.blendParam = 0;
    }
  }
  e.age = NextAge(e.age, 99998, 0);
}

void UpdateLight(int entry) {
  EffectEntry& e = gs.effects[entry];
  if (e.age == -1) gs.lightEffect = entry;
  e.age = NextAge(e.age, 9998, 0);
  e.frame = (e.age / 10) % 6;
  // Frame 5 comes up at age 50 and serves as the end mark: the entry is freed on it.
  if (e.frame == 5) FreeEffect(entry);
}

void UpdatePrologue(int entry) {
  EffectEntry& e = gs.effects[entry];
  FollowCameraCentre(e);
  e.drawMode = 6;
  SetTint(e, 255, 255, 255);
  e.flip = 0;
  if (e.age == -1) {
    e.frame = e.variant;
    e.blendParam = 0;
    gs.prologueEffect = entry;
    e.age = 0;
    return;
  }
  if (e.action == 0) {
    if (e.age >= 21 && e.blendParam < 255) e.blendParam += 2;
    // Steps of 2 from 0 go from 254 to 256, which ends the fade-in, and action 1 then holds 255.
    // Landing on 255 would stop the climb short of this test, so start and step must stay even.
    if (e.blendParam >= 256) e.action = 1;
  } else if (e.action == 1) {
    e.blendParam = 255;
  } else if (e.action == 2) {
    e.blendParam -= 3;
    if (e.blendParam <= 0) {
      e.blendParam = 0;
      // Cleared only while it still names this entry, so another prologue entry registered since
      // keeps its index.
      if (gs.prologueEffect == entry) gs.prologueEffect = -1;
      FreeEffect(entry);
      return;
    }
  }
  if (e.variant == 0)
    DrawReadableText(492, 184, "\x8f\x98\x8f\xcd", FieldTextColour(FIELD_TEXT_CAPTION),  // 序章
                     BACKDROP_FIELD, KIT_DEFAULT_FONT);
  e.age = NextAge(e.age, 9998, 0);
}

void UpdateHealthCounter(int entry) {
  EffectEntry& e = gs.effects[entry];
  e.x = gs.cameraX - 512.0f + 130.0f;
  e.y = gs.cameraY - 384.0f + 100.0f;
  if (e.age == -1) {
    e.scale = 1.0f;
    e.drawMode = 0;
    e.workE = 0;
    e.workF = -1;
    e.frame = -1;
    e.age = 0;
    return;
  }
  e.frame = -1;
  const ObjectRecord* c = fx::CompanionObject();
  e.scale = 1.0f;
  if (!Quiet()) {
    // Her hearts stay in sight all through play, walking, fighting and in
    // panic alike; a change of the count swells the counter for a moment.
    if (c && c->hp != e.action)
      e.workF = HEALTH_PULSE_FRAMES;
    else if (e.workF >= 0)
      e.workF -= 1;
    // More than 10 hearts show the last cell; at 0 hp or without a companion the counter stays
    // hidden.
    if (c && c->hp > 0) e.frame = std::min(c->hp, HEALTH_CELLS) - 1;
    // A change swells the counter to 1.3 at 20, which falls to 1.15 at 10 and back to 1.0 at 0.
    if (e.workF > 0) e.scale = 1.0f + 0.3f * float(e.workF) / float(HEALTH_PULSE_FRAMES);
  }
  // action remembers the last count. It is updated in quiet times too, so a change during an event
  // causes no swell when play resumes.
  e.action = c ? c->hp : -1;
  e.age = NextAge(e.age, 999998, 80);
}

void UpdateChargeSilhouette(int entry) {
  EffectEntry& e = gs.effects[entry];
  if (e.age == -1) {
    e.drawMode = 5;
    SetTint(e, 255, 255, 255);
    e.blendParam = 150;
    e.workB = 150;
    e.workA = 50;
    e.flip = 1;
    e.frame = -1;
    e.age = 0;
    return;
  }
  if (const ObjectRecord* p = fx::PlayerObject()) {
    int c = p->charge;
    e.drawMode = c == 1000 ? 4 : 5;
    // A charge up to 100 shows no silhouette. Player frames 184 to 199 map to 200 to 215 here;
    // other frames keep their number.
    if (c <= 100)
      e.frame = -1;
    else
      e.frame = p->frame + (p->frame >= 184 && p->frame <= 199 ? 16 : 0);
    e.flip = p->flip;
    e.x = p->drawX;
    e.y = p->drawY;
  } else {
    e.frame = -1;
  }
  AlternateAlpha(e, e.workB, e.workA);
  e.age = NextAge(e.age, 999999, 1);
}
