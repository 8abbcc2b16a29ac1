// The registration of every object type the characters own. A type's sheet
// takes the next handles in this order, so a new type goes at the end.
#include "characters/type_descriptors.h"

void RegisterCharacterTypes() {
  RegisterType(PLAYER_TYPE);
  RegisterType(COMPANION_TYPE);
  RegisterType(AREA_EXIT_TYPE);
  RegisterType(ANT_TYPE);
  RegisterType(SHOOTER_TYPE);
  RegisterType(CHARGER_TYPE);
  RegisterType(SHUTTLER_TYPE);
  RegisterType(SUIT_TYPE);
  RegisterType(BALL_ENEMY_TYPE);
  RegisterType(ENEMY_ATTACK_TYPE);
  RegisterType(SMALL_PROP_TYPE);
  RegisterType(BLOCK_PROP_TYPE);
  RegisterType(THUTARI_TYPE);
  RegisterType(KYU_TYPE);
  RegisterType(ITEM_TYPE);
  RegisterType(OFFSET_FIELD_TYPE);
  RegisterType(BIG_BLOCK_TYPE);
  RegisterType(BOSS_TYPE);
  RegisterType(KABURI_TYPE);
  RegisterType(JUNK_TYPE);
  RegisterType(EXPLOSION_TYPE);
  RegisterType(MUSHROOM_TYPE);
  RegisterType(GAS_CLOUD_TYPE);
  RegisterType(ROCK_DEBRIS_TYPE);
  RegisterType(ROCK_SHARD_TYPE);
  RegisterType(SHIELD_TYPE);
  RegisterType(TORNADO_TYPE);
  RegisterType(CAPTURED_BALL_TYPE);
  RegisterType(HIDDEN_BLOCK_TYPE);
  RegisterType(SNOW_HARE_TYPE);
}
