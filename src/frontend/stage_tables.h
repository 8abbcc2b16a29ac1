// The placements of every stage: where the player and the companion start,
// and the signs, exits, triggers, enemies and props of each stage.
#pragma once

constexpr int STAGE_COUNT = 14;

struct StageStart {
  bool setsCamera;  // false: the camera stays where it was
  float x, y;       // camera and player start
  int playerDir;    // -1: no player is placed
  bool hasCompanion;
  bool companionRelative;  // companion position relative to the player's start
  float companionX, companionY;
  int companionDir;
  bool resetsCarriedStats;
  int bgmTrack;
  int startsEvent;  // -1: none
  bool frozen;
};

// A sign: a board prop and, at (triggerX, triggerY), the trigger that opens its message.
struct SignPlacement {
  int stage;
  float boardX, boardY;
  float triggerX, triggerY;
  int size;
  int message;
};

// One object spawned as it stands (exits, triggers, enemies, props).
struct ObjectPlacement {
  int stage;
  int type;
  int variant;
  int dir;
  int ownerType;
  float x, y;
  float param1, param2, param3, param4;
  float spawnDelay;
};

extern const StageStart stageStarts[STAGE_COUNT];
extern const SignPlacement signPlacements[];
extern const int signPlacementCount;
extern const ObjectPlacement objectPlacements[];
extern const int objectPlacementCount;
