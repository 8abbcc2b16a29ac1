// The sound effects: index in gs.seHandles, name (the file stem) and the
// file extension under ./mydat/sound/se/. 14 and 64 are the boss guard's cues,
// which the first sound list left free.
#pragma once

// X(index, name, extension)
#define RUKA_SOUND_EFFECTS(X)         \
  X(0, SE_WALK_VUSH, "pkd")           \
  X(1, SE_WALK_SAND, "pkd")           \
  X(2, SE_CHANGE, "pkd")              \
  X(3, SE_AT_SHOT, "pkd")             \
  X(4, SE_AT_SLASH, "pkd")            \
  X(5, SE_AT_BOMB, "pkd")             \
  X(6, SE_AT_CHAIN, "pkd")            \
  X(7, SE_AT_CHARGE, "pkd")           \
  X(8, SE_BREAK__, "pkd")             \
  X(9, SE_RECOVER_, "pkd")            \
  X(10, SE_DAMAGE_RUKA_HITO, "pkd")   \
  X(11, SE_DAMAGE_HIYO, "pkd")        \
  X(12, SE_DAMAGE_ENEMY, "pkd")       \
  X(13, SE_GAUGE_CHARGE, "pkd")       \
  X(14, SE_GUARD_OPEN, "wav")         \
  X(15, SE_GAUGE_CHARGE_MAX, "pkd")   \
  X(16, SE_TITLE_PUSH, "pkd")         \
  X(17, SE_MAP_MOVE, "pkd")           \
  X(18, SE_GAMEOVER, "pkd")           \
  X(19, SE_DEAD_ENEMY, "pkd")         \
  X(20, SE_SHIELD, "pkd")             \
  X(21, SE_SHIELD_BREAK, "pkd")       \
  X(22, SE_ITEM_GET, "pkd")           \
  X(23, SE_HP_GET, "pkd")             \
  X(24, SE_HEART_GET, "pkd")          \
  X(25, SE_READY_SHOT, "pkd")         \
  X(26, SE_READY_CHARGE, "pkd")       \
  X(27, SE_READY_SLASH, "pkd")        \
  X(28, SE_READY_BOSS01, "wav")       \
  X(29, SE_TEXT_PUSH, "pkd")          \
  X(30, SE_TEXT_VES_K, "pkd")         \
  X(31, SE_TEXT_BEBE, "pkd")          \
  X(32, SE_TEXT_KYU, "pkd")           \
  X(33, SE_TEXT_HIYO, "pkd")          \
  X(34, SE_TEXT_POPO, "pkd")          \
  X(35, SE_DOOR_CLOSE, "pkd")         \
  X(36, SE_DOOR_OPEN, "pkd")          \
  X(37, SE_SKY_FLY1, "pkd")           \
  X(38, SE_SKY_FALL, "pkd")           \
  X(39, SE_ROLLING, "pkd")            \
  X(40, SE_SUCCEED, "pkd")            \
  X(41, SE_EXCLAMATION, "pkd")        \
  X(42, SE_D_EKUSUKURAME, "pkd")      \
  X(43, SE_QUESTION, "pkd")           \
  X(44, SE_TUKKOMI, "pkd")            \
  X(45, SE_CANCEL, "pkd")             \
  X(46, SE_SWET, "wav")               \
  X(47, SE_TRANCE_GAUGE_UP, "pkd")    \
  X(48, SE_OFFSET_ZERO_MAKE, "mp3")   \
  X(49, SE_OFFSET_ZERO_HIT, "pkd")    \
  X(50, SE_REFLECT, "pkd")            \
  X(51, SE_BOOMERANG_SHOT, "pkd")     \
  X(52, SE_BOOMERANG_ROLL1, "pkd")    \
  X(53, SE_BOOMERANG_CATCH, "pkd")    \
  X(54, SE_DOOR_KNOCK, "pkd")         \
  X(55, SE_MANTO1, "pkd")             \
  X(56, SE_PISTOL, "pkd")             \
  X(57, SE_KYOU_01, "pkd")            \
  X(58, SE_RUKA_YES, "pkd")           \
  X(59, SE_RUKA_NO, "pkd")            \
  X(60, SE_RUKA_DON, "pkd")           \
  X(61, SE_ALARM_01, "pkd")           \
  X(62, SE_ALARM_02, "pkd")           \
  X(63, SE_NABE_OPEN, "wav")          \
  X(64, SE_GUARD_CLOSE, "wav")        \
  X(65, SE_ENEMY_APPAER, "pkd")       \
  X(66, SE_KEIKOKU, "pkd")            \
  X(67, SE_OFFSET_JUST, "pkd")        \
  X(68, SE_HIMEI, "wav")              \
  X(69, SE_WALK_WOOD, "wav")          \
  X(70, SE_PAPER, "wav")              \
  X(71, SE_SLIP, "wav")               \
  X(72, SE_HEART_CAUTION, "wav")      \
  X(73, SE_KOUMORI_CHIRU, "wav")      \
  X(74, SE_MASH_BREAK, "wav")         \
  X(75, SE_GAS_MAKE, "wav")           \
  X(76, SE_ROCK_BREAK, "wav")         \
  X(77, SE_OFFSET_BMYOU, "wav")       \
  X(78, SE_FOOT_DEL, "wav")           \
  X(79, SE_HEART_ONE, "wav")          \
  X(80, SE_PIYO, "wav")               \
  X(81, SE_SHOOT_READY, "wav")        \
  X(82, SE_SHOOT2, "wav")             \
  X(83, SE_MECHA_POWERUP, "wav")      \
  X(84, SE_SHOOT_REFRECT, "wav")      \
  X(85, SE_ENEMY_BOMB, "wav")         \
  X(86, SE_HALF_REFRECT, "wav")       \
  X(87, SE_JUMP_ATTACK_UP, "wav")     \
  X(88, SE_JUMP_UP, "wav")            \
  X(89, SE_JUMP_FALL, "wav")          \
  X(90, SE_CRASH_METAL, "wav")        \
  X(91, SE_SUITS_SHIELD_EQUEP, "wav") \
  X(92, SE_SET_BALL, "wav")

// The names of the table as integer constants: each row keeps its index and name and drops the
// extension, so the row of SE_AT_SHOT becomes `SE_AT_SHOT = 3`. The numbers are written in the
// rows, not counted, so moving a row changes nothing, while changing its number makes the name
// select another handle. The enum is unscoped, so a name passes to PlaySoundEffect or indexes
// gs.seHandles without a cast.
enum SoundEffect : int {
// Takes three arguments because each row passes three, though `ext` goes unused here. The comma at
// its end separates the enumerators, and C++ allows the one left after the last row. Two rows with
// the same number would still compile and give two names to one handle, so a new row needs a
// number of its own.
#define RUKA_SOUND_ENUM(index, name, ext) name = index,
  // Expands to the values 0 to 92 without a gap. The helper macro is undefined straight after, so
  // its name does not reach the files that include this header; the table macro stays defined, so
  // other code can expand it with an X of its own, for instance to pair a name with its extension.
  RUKA_SOUND_EFFECTS(RUKA_SOUND_ENUM)
#undef RUKA_SOUND_ENUM
};

// Music tracks in gs.bgmHandles.
enum MusicTrack : int {
  // Written out because the value is itself the index of the track's handle.
  BGM_BATTLE1 = 0,
};
