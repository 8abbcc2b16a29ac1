/*
 * Turns a type code into a printable name by direct table lookup.
 */
#include "objects/object_type.h"

const char* ObjectTypeName(int type) {
  // The order must follow the ObjectType values, since the code is the index. A code added to the
  // enum without a name here would yield a null pointer.
  static const char* const names[OBJECT_TYPE_COUNT] = {
      "PLAYER",       "COMPANION",   "AREA_EXIT",    "ANT",     "SHOOTER",      "CHARGER",
      "SHUTTLER",     "SUIT",        "BALL_ENEMY",   "BOSS",    "ENEMY_ATTACK", "ITEM",
      "SMALL_PROP",   "BLOCK_PROP",  "HIDDEN_BLOCK", "TRIGGER", "THUTARI",      "KYU",
      "OFFSET_FIELD", "BIG_BLOCK",   "KABURI",       "JUNK",    "EXPLOSION",    "MUSHROOM",
      "GAS_CLOUD",    "ROCK_DEBRIS", "ROCK_SHARD",   "SHIELD",  "TORNADO",      "CAPTURED_BALL"};
  return type >= 0 && type < OBJECT_TYPE_COUNT ? names[type] : "NONE";
}
