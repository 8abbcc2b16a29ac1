// Reading a sign: its bubble opens above it; two of the signs bite.
#include "story/signs.h"

#include "characters/object_types.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "frame/sounds.h"
#include "objects/contact.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "story/field_text.h"
#include "story/messages.h"

namespace {

constexpr int LAST_SIGN_MESSAGE = 32;
constexpr int BITE_DAMAGE = 8;
constexpr int BREAK_DOWN_DAMAGE = 17;

void Bite(int player) {
  ObjectRecord& p = gs.objects[player];
  // The player's hp counts damage taken, so a bite raises it: 0 becomes 8.
  p.hp += BITE_DAMAGE;
  SpawnEffect(EFFECT_SPARK, 0, p.x, p.y, 0, TRIGGER, 8.0f, -1.0f, -1.0f, -1.0f, player);
  PlaySoundEffect(SE_DAMAGE_RUKA_HITO);
  p.param4 = 0.0f;
  p.guard = 1;
}

}  // namespace

void ReadSign(int index, int message) {
  if (!IsObjectSlot(index)) return;
  ObjectRecord& sign = gs.objects[index];
  // action stays 1 while the sign is open; the trigger's update sets it back to 0 once the player
  // walks out of reach.
  if (sign.action == 1) return;
  const int player = gs.playerIndex;
  // param3 becomes 1 after the first hurt and closing the bubble leaves it so, hence a second
  // reading only shows the text.
  if (sign.param3 == 0.0f && IsObjectSlot(player)) {
    if (message == BITING_SIGN) {
      Bite(player);
      sign.param3 = 1.0f;
    } else if (message == BREAKING_SIGN) {
      ApplyDamage(player, 0, player, BREAK_DOWN_DAMAGE);
      sign.param3 = 1.0f;
    }
  }
  // OpenMessage returns 0, the window's number, which linkedEffect keeps for the CloseMessage call
  // when the player leaves.
  if (message >= 0 && message <= LAST_SIGN_MESSAGE)
    sign.linkedEffect = OpenMessage(0, 5, message, 0, 26, int(FieldTextColour(FIELD_TEXT_SIGN)), -1,
                                    sign.x, sign.y - 30.0f);
  PlaySoundEffect(SE_TEXT_PUSH);
  sign.action = 1;
}
