#include "field/scene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "frame/game_state.h"
#include "frame/kit.h"
#include "frame/settings.h"
#include "frame/shake.h"
#include "objects/effect_kinds.h"

namespace {

constexpr int32_t DEPTH_LIMIT = 1000000;
// A wall tile's sortY lies 50 px below its cell's centre, its picture rises
// 30 px above the cell. Sorted by that sortY, a wall hid the legs of whoever
// stood just north of it, and half of whoever stood beside it. The merge
// sorts a wall by its cell's north edge instead: anyone whose feet are past
// that edge stands in front of the wall; nobody can stand further south
// inside a wall's cell.
constexpr float WALL_DEPTH_TO_NORTH_EDGE = 90.0f;

// The kinds drawn in the groups after the depth merge; the "named" ones are
// excluded from the group of unnamed kinds.
bool NamedKind(int kind) {
  switch (kind) {
    case 0:
    case 1:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 12:
    case 13:
    case 15:
    case 17:
    case 20:
    case 27:
    case 30:
    case 35: return true;
    default: return false;
  }
}
bool UnnamedGroup(const EffectEntry& e) {
  return !NamedKind(e.type) || (e.type == 17 && e.variant == 2) || (e.type == 27 && e.variant == 1);
}
bool OverlayGroup(const EffectEntry& e) {
  return e.type == 6 || e.type == 12 || e.type == 13 || e.type == 15 ||
         (e.type == 17 && e.variant != 2) || (e.type == 27 && e.variant != 1);
}

template <typename Pick>
void DrawEffectGroup(Pick pick) {
  for (int i = 0; i <= gs.effectHighIndex; ++i)
    if (gs.effects[i].type >= 0 && pick(gs.effects[i])) DrawEffectSprite(i);
}

// trunc(sortY) of an object; keys at or past the limit (and NaN) draw last.
int32_t DepthKey(float sortY) {
  if (!(sortY > -float(DEPTH_LIMIT) && sortY < float(DEPTH_LIMIT))) return DEPTH_LIMIT;
  return int32_t(sortY);
}

struct Keyed {
  float key;
  int32_t slot;
};

// Scratch of the depth merge (no allocation per frame).
Keyed objectOrder[OBJECT_CAPACITY];
Keyed wallOrder[EFFECT_CAPACITY];
int32_t wallBatch[EFFECT_CAPACITY];

// Objects in order of trunc(sortY), ties by slot; before each, in slot order,
// the walls not yet drawn whose north edge is above its key. Equivalent to picking
// the smallest remaining object again and again.
void DrawDepthMerged() {
  int objects = 0;
  for (int i = 0; i <= gs.objectHighIndex; ++i)
    objectOrder[objects++] = {float(DepthKey(gs.objects[i].sortY)), i};
  auto byKeyThenSlot = [](const Keyed& a, const Keyed& b) {
    return a.key < b.key || (a.key == b.key && a.slot < b.slot);
  };
  std::sort(objectOrder, objectOrder + objects, byKeyThenSlot);

  int walls = 0;
  for (int i = 0; i <= gs.effectHighIndex; ++i)
    if (gs.effects[i].type == EFFECT_WALL_TILE)
      wallOrder[walls++] = {gs.effects[i].sortY - WALL_DEPTH_TO_NORTH_EDGE, i};
  // NaN depths go last (they are never "below" a key).
  for (int i = 0; i < walls; ++i)
    if (std::isnan(wallOrder[i].key)) wallOrder[i].key = INFINITY;
  std::sort(wallOrder, wallOrder + walls, byKeyThenSlot);

  int nextWall = 0;
  auto drawWallsBelow = [&](float key, bool all) {
    int batch = 0;
    while (nextWall < walls && (all || wallOrder[nextWall].key < key))
      wallBatch[batch++] = wallOrder[nextWall++].slot;
    std::sort(wallBatch, wallBatch + batch);
    for (int i = 0; i < batch; ++i) DrawEffectSprite(wallBatch[i]);
  };
  for (int i = 0; i < objects; ++i) {
    drawWallsBelow(objectOrder[i].key, false);
    DrawObjectSprite(objectOrder[i].slot);
  }
  drawWallsBelow(float(DEPTH_LIMIT), true);
}

}  // namespace

void DrawScene() {
  // Screen shake off: drawn from the camera without its shake. The camera
  // itself keeps it, so the play is the same either way.
  const float cameraX = gs.cameraX, cameraY = gs.cameraY;
  if (!playerSettings.screenShake) {
    gs.cameraX -= ShakeOffsetX();
    gs.cameraY -= ShakeOffsetY();
  }
  DrawEffectGroup([](const EffectEntry& e) { return e.type == 0 || e.type == 1; });
  DrawEffectGroup([](const EffectEntry& e) { return e.type == 20 || e.type == 35; });
  DrawDepthMerged();
  DrawEffectGroup(UnnamedGroup);
  DrawEffectGroup(OverlayGroup);
  DrawEffectGroup([](const EffectEntry& e) { return e.type == 4 || e.type == 7; });
  DrawEffectGroup([](const EffectEntry& e) { return e.type == 5; });
  // The companion's hearts over everything else, the danger filter included.
  DrawEffectGroup([](const EffectEntry& e) { return e.type == EFFECT_HEALTH_COUNTER; });
  gs.cameraX = cameraX;
  gs.cameraY = cameraY;
  SoundUpkeep();
}

void SoundUpkeep() {
  for (int handle : gs.seHandles) SetSoundVolume(gs.seVolume, handle);
  if (gs.bgmTrack < 0 || gs.bgmTrack >= BGM_COUNT) return;
  int current = gs.bgmHandles[gs.bgmTrack];
  if (gs.bgmEnabled == 1) {
    SetSoundVolume(gs.bgmVolume, current);
    if (!IsSoundPlaying(current)) PlaySound(current, PLAY_LOOP, 1);
    for (int i = 0; i < BGM_COUNT; ++i)
      if (i != gs.bgmTrack && IsSoundPlaying(gs.bgmHandles[i])) StopSound(gs.bgmHandles[i]);
  } else if (gs.bgmEnabled == 0) {
    StopSound(current);
  }
}
