// The object type codes. Plain data: the state block sizes the type sheets
// by OBJECT_TYPE_COUNT. Object type t draws from image sheet
// OBJECT_SHEET_BASE + t; a new type takes the next code, before the count.
#pragma once

enum ObjectType : int {
  PLAYER = 0,
  COMPANION = 1,
  AREA_EXIT = 2,
  ANT = 3,
  SHOOTER = 4,
  CHARGER = 5,
  SHUTTLER = 6,
  SUIT = 7,
  BALL_ENEMY = 8,
  BOSS = 9,
  ENEMY_ATTACK = 10,
  ITEM = 11,
  SMALL_PROP = 12,
  BLOCK_PROP = 13,
  HIDDEN_BLOCK = 14,
  TRIGGER = 15,
  THUTARI = 16,
  KYU = 17,
  OFFSET_FIELD = 18,
  BIG_BLOCK = 19,
  KABURI = 20,
  JUNK = 21,
  EXPLOSION = 22,
  MUSHROOM = 23,
  GAS_CLOUD = 24,
  ROCK_DEBRIS = 25,
  ROCK_SHARD = 26,
  SHIELD = 27,
  TORNADO = 28,
  CAPTURED_BALL = 29,
  SNOW_HARE = 30,
  OBJECT_TYPE_COUNT,  // one past the last code
};
