// The descriptor of every object type, each defined in the type's own file
// and registered, in the order their sheets load, by character_types.cpp.
#pragma once

#include "objects/type_hooks.h"

extern const TypeDescriptor PLAYER_TYPE;
extern const TypeDescriptor COMPANION_TYPE;
extern const TypeDescriptor AREA_EXIT_TYPE;
extern const TypeDescriptor ANT_TYPE;
extern const TypeDescriptor SHOOTER_TYPE;
extern const TypeDescriptor CHARGER_TYPE;
extern const TypeDescriptor SHUTTLER_TYPE;
extern const TypeDescriptor SUIT_TYPE;
extern const TypeDescriptor BALL_ENEMY_TYPE;
extern const TypeDescriptor BOSS_TYPE;
extern const TypeDescriptor ENEMY_ATTACK_TYPE;
extern const TypeDescriptor ITEM_TYPE;
extern const TypeDescriptor SMALL_PROP_TYPE;
extern const TypeDescriptor BLOCK_PROP_TYPE;
extern const TypeDescriptor HIDDEN_BLOCK_TYPE;
extern const TypeDescriptor THUTARI_TYPE;
extern const TypeDescriptor KYU_TYPE;
extern const TypeDescriptor OFFSET_FIELD_TYPE;
extern const TypeDescriptor BIG_BLOCK_TYPE;
extern const TypeDescriptor KABURI_TYPE;
extern const TypeDescriptor JUNK_TYPE;
extern const TypeDescriptor EXPLOSION_TYPE;
extern const TypeDescriptor MUSHROOM_TYPE;
extern const TypeDescriptor GAS_CLOUD_TYPE;
extern const TypeDescriptor ROCK_DEBRIS_TYPE;
extern const TypeDescriptor ROCK_SHARD_TYPE;
extern const TypeDescriptor SHIELD_TYPE;
extern const TypeDescriptor TORNADO_TYPE;
extern const TypeDescriptor CAPTURED_BALL_TYPE;
extern const TypeDescriptor SNOW_HARE_TYPE;

// Registers every type of the characters (the trigger is the story's).
void RegisterCharacterTypes();
