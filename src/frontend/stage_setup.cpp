/*
 * Empties the pools and shared state in gs, then fills them again from the stage tables.
 * StartStage runs the full sequence of ResetGame, the stage number, the map and SetUpStage; a
 * stage change uses the lighter ClearStage, which leaves sounds, camera and fade alone. SetUpStage
 * lays the tile grid, applies the stage's StageStart, then spawns the party, the placements and a
 * filter effect. It reads gs.stageNumber, so that must be set first.
 */
#include "frontend/stage_setup.h"

#include "characters/footprints.h"
#include "characters/object_types.h"
#include "field/map_file.h"
#include "frame/game_state.h"
#include "frame/shake.h"
#include "frame/kit.h"
#include "frontend/stage_tables.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "objects/object_pool.h"
#include "story/messages.h"

namespace {

constexpr int TILE_ROWS = 12;
constexpr int TILE_COLUMNS = 16;

void FreeAllEffects() {
  for (int i = 0; i <= gs.effectHighIndex && i < EFFECT_CAPACITY; ++i)
    if (gs.effects[i].type >= 0) FreeEffect(i);
}

void ResetAllObjects() {
  for (int i = 0; i <= gs.objectHighIndex && i < OBJECT_CAPACITY; ++i) ResetObject(i);
}

// Only window 0 is ever opened; close it when it shows a message.
void CloseOpenMessageWindows() {
  if (gs.messageWindowLast >= 0 && CurrentMessageEntry() != -1) CloseMessage(0);
}

void StopAllSounds() {
  for (int h : gs.bgmHandles) StopSound(h);
  for (int h : gs.seHandles) StopSound(h);
}

void StopCameraShake() {
  gs.shakeMode = -1;
  gs.shakeAmpX = gs.shakeAmpY = 0.0f;
  gs.shakePeriod = -1;
  gs.shakeDecayDelay = -1;
  gs.shakeDecay = 0.0f;
  gs.shakeFrames = 0;
}

void SpawnTileGrid() {
  for (int row = 0; row < TILE_ROWS; ++row)
    for (int column = 0; column < TILE_COLUMNS; ++column) {
      // The variant numbers the tiles 0 to 191 row by row, and positions step by 80 from 40: row
      // 11, column 15 gives variant 191 at (1240, 920).
      const int variant = TILE_COLUMNS * row + column;
      const float x = 40.0f + 80.0f * column, y = 40.0f + 80.0f * row;
      SpawnEffect(EFFECT_FLOOR_TILE, variant, x, y, 0, -1, float(column), float(row), 0.0f, 0.0f,
                  -1);
      SpawnEffect(EFFECT_WALL_TILE, variant, x, y, 0, -1, float(column), float(row), 0.0f, 0.0f,
                  -1);
    }
}

void SpawnPlaced(int type, int variant, float x, float y, int dir, int ownerType, float p1,
                 float p2, float p3, float p4, float spawnDelay) {
  SpawnObject(type, variant, x, y, dir, ownerType, p1, p2, p3, p4, -1, -1, spawnDelay);
}

void SpawnStageParty(const StageStart& s) {
  // A negative direction means the stage has no player, as in stage 13.
  if (s.playerDir >= 0)
    SpawnPlaced(PLAYER, 0, s.x, s.y, s.playerDir, -1, -1.0f, -1.0f, -1.0f, -1.0f, 0.0f);
  if (s.hasCompanion) {
    // A relative companion is offset from the player's start: stage 3 gives 8520 - 30 = 8490.
    // Otherwise the table holds the position itself, as in stage 9.
    const float cx = s.companionRelative ? s.x + s.companionX : s.companionX;
    const float cy = s.companionRelative ? s.y + s.companionY : s.companionY;
    SpawnPlaced(COMPANION, 0, cx, cy, s.companionDir, -1, -1.0f, -1.0f, -1.0f, -1.0f, 0.0f);
  }
}

void SpawnStagePlacements(int stage) {
  for (int i = 0; i < signPlacementCount; ++i) {
    const SignPlacement& s = signPlacements[i];
    if (s.stage != stage) continue;
    // One table entry becomes two objects, the board and a trigger that carries the size and
    // message number. They have separate positions, since one sign's trigger stands 40 left of its
    // board.
    SpawnPlaced(BLOCK_PROP, 8, s.boardX, s.boardY, -1, -1, 0.0f, 0.0f, -1.0f, -1.0f, 0.0f);
    SpawnPlaced(TRIGGER, 3, s.triggerX, s.triggerY, -1, -1, float(s.size), float(s.message), -1.0f,
                -1.0f, 0.0f);
  }
  for (int i = 0; i < objectPlacementCount; ++i) {
    const ObjectPlacement& p = objectPlacements[i];
    if (p.stage != stage) continue;
    SpawnPlaced(p.type, p.variant, p.x, p.y, p.dir, p.ownerType, p.param1, p.param2, p.param3,
                p.param4, p.spawnDelay);
  }
}

}  // namespace

void ResetGame() {
  // Clearing comes first: the loops run up to the high indexes and the window check reads
  // messageWindowLast, all set to -1 below. Resetting those earlier would leave old entries in the
  // pools.
  ResetAllObjects();
  FreeAllEffects();
  CloseOpenMessageWindows();
  ClearFootprints();
  gs.cameraX = gs.cameraY = 0.0f;
  ScaleShakeOffset(0.0f);
  gs.effectHighIndex = -1;
  gs.objectHighIndex = -1;
  gs.messageWindowLast = -1;
  gs.bgmEnabled = 0;
  StopAllSounds();
  gs.offsetFieldIndex = -1;
  gs.hitStopFrames = -1;
  gs.menuCursor = 0;
  gs.paused = 0;
  gs.frozenFlag = 0;
  gs.fadeDirection = FADE_IN;
  gs.fadeLevel = 254;
  for (uint8_t& enabled : gs.actionEnabled) enabled = 1;
  StopCameraShake();
}

void ClearStage() {
  FreeAllEffects();
  ResetAllObjects();
  CloseOpenMessageWindows();
  ClearFootprints();
  gs.effectHighIndex = 0;
  gs.objectHighIndex = 0;
}

void SetUpStage() {
  // Behind the black of a stage change; after the first stage, nothing is
  // left to load.
  KitFinishLoading();
  gs.menuCursor = 0;
  SpawnTileGrid();
  gs.frozenFlag = 0;
  gs.bgmEnabled = 1;
  gs.bgmTrack = 0;

  const int stage = gs.stageNumber;
  if (stage >= 0 && stage < STAGE_COUNT) {
    const StageStart& s = stageStarts[stage];
    if (s.setsCamera) {
      gs.cameraX = s.x;
      gs.cameraY = s.y;
      ScaleShakeOffset(0.0f);
    }
    // Stages 8 and 13 skip this and keep the carried values.
    if (s.resetsCarriedStats) {
      gs.carriedPlayerDamage = 0;
      gs.carriedCompanionHp = 10;
    }
    gs.bgmTrack = s.bgmTrack;
    if (s.frozen) gs.frozenFlag = 1;
    // -1 means no event; 0 is a real one, which stage 8 starts.
    if (s.startsEvent >= 0) {
      gs.eventId = s.startsEvent;
      gs.eventStep = 0;
      gs.eventActive = 1;
    }
    SpawnStageParty(s);
    SpawnStagePlacements(stage);
  }

  SpawnEffect(EFFECT_FILTER, 1, 0.0f, 0.0f, -1, -1, -1.0f, 255.0f, 255.0f, -1.0f, -1);
}

void StartStage(int stage) {
  ResetGame();
  gs.stageNumber = stage;
  LoadStageMap();
  SetUpStage();
}
