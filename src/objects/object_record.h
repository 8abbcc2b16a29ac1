// The object record: one slot of the object pool. Plain fields only; the
// leading block is shared with the effect entry so both draw alike.
#pragma once

#include <cstdint>

constexpr int OBJECT_CAPACITY = 1000;

// Fields common to objects and effects, in this order.
struct EntityCommon {
  int32_t age;
  float auxFloat;
  uint8_t auxFlag;
  int32_t type;
  int32_t action;
  int32_t variant;
  float param1, param2, param3, param4;
  float auxA, auxB, auxC, auxD;
  int32_t dir;
  float angle;
  float x, y;
  float prevX, prevY;
  float vx, vy;
  float drawX, drawY;
  int32_t radius;
  float speed;
  int32_t workA, workB, workC;
  int32_t workD;
  int32_t workE, workF, workG, workH;
  union {
    int32_t workI;
    int32_t diagonalTimer[4];  // player: grace timers of facings 5, 7, 3, 1
  };
  int32_t pressTimer[4];  // player: double-tap timers of up, down, left, right
  int32_t workJ;
  int32_t drawMode;
  int32_t tintR, tintG, tintB;
  int32_t blendParam;
  int32_t layer;
  int32_t frame;
  int32_t frameBase;
  int32_t workK;
  float scale;
  float rotation;
  uint8_t flip;
  int32_t ownerType;
  int32_t ownerIndex;
  int32_t linkedEffect;
  float sortY;
  uint8_t scriptedWalk;
  int32_t selfIndex;
  int32_t damage;
};

struct ObjectRecord : EntityCommon {
  int32_t hp;
  int32_t hpMax;
  int32_t gaugeA, gaugeB, gaugeC, gaugeD;
  int32_t slot1, slot2, slot3;
  int32_t slotIndex;
  int32_t charge;
  int32_t guard;
  int32_t attractState;
  uint8_t counterLatch;
  int32_t stepCount;
  int32_t hurtTimer;
  int32_t spawnTag;
  int32_t runState;
  int32_t blinkTimer;
  int32_t carried;
  int32_t blinkStep;
  int32_t emote;
  int32_t walkAnimate;
  int32_t onTop;
  int32_t hitList[OBJECT_CAPACITY];
  int32_t trance;
  float targetX, targetY;
  int32_t cullMargin;
  float knockPower;
  uint8_t reflected;
  uint8_t held;
  uint8_t wasHeld;
  uint8_t attackCountered;
  int32_t marker;
  uint8_t auxFlag3;
  float spawnDelay;
  uint8_t launched;
  float launchVX, launchVY;
  int32_t launchFrames;
  uint8_t explodeOnDeath;
  float captureTimer;
  int32_t auxInt10;
  uint8_t auxFlag6;
};
