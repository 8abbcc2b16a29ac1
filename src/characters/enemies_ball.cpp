// The ball enemy (type 8): sleeps until a target comes near, then rolls
// after it with a body-contact attack.
#include "characters/contact_rules.h"
#include "characters/enemies.h"
#include "characters/enemies_brains.h"
#include "characters/enemies_common.h"
#include "characters/type_descriptors.h"
#include "frame/game_state.h"
#include "objects/contact.h"

namespace {

// A panicking companion does not count as a target. CompanionPanicking is also false when she is
// missing, so her existence needs its own test.
bool CalmCompanionInReach(int index, const ObjectRecord& e) {
  return Companion() != nullptr && !CompanionPanicking() &&
         WithinReach(gs.companionIndex, index, static_cast<float>(e.gaugeA));
}

}  // namespace

void BallEnemyBrain(int index) {
  ObjectRecord& e = gs.objects[index];
  e.vx = e.vy = 0.0f;
  // Taken once before the switch, so waking and rolling judge the player by the same test.
  const bool playerInReach = WithinReach(gs.playerIndex, index, static_cast<float>(e.gaugeA));
  switch (e.action) {
    case 0:
      if (CalmCompanionInReach(index, e) || playerInReach) {
        e.action = 2;
        e.auxD = 0.0f;
      }
      break;
    case 2:
      // The count is raised after the switch, so a reset to 0 leaves 1 for the next frame. The
      // 30th frame in this action sees 30 and starts the roll.
      if (e.auxD >= 30.0f) {
        e.action = 4;
        e.auxD = 0.0f;
      }
      break;
    case 4:
      // The attack is spawned anew on each rolling frame, also on the one where the targets are
      // lost.
      SpawnEnemyAttack(6, index, 0, 0.0f);
      // The companion comes first: the ball goes for the player only when she is out of reach,
      // missing or panicking.
      if (CalmCompanionInReach(index, e)) {
        RunToward(index, gs.companionIndex, 1.0f);
      } else if (playerInReach) {
        RunToward(index, gs.playerIndex, 1.0f);
      } else {
        e.action = 1;
        e.auxD = 0.0f;
      }
      break;
    case 1:
      if (e.auxD >= 30.0f) {
        e.action = 0;
        e.auxD = 0.0f;
      }
      break;
    default: break;
  }
  e.auxD += 1.0f;
}

namespace {

constexpr EnemyStart BALL_ENEMY_START = {
    .radius = 30, .hp = 16, .speed = 1.7f, .reach = 400, .slot1 = 6, .frame = 0, .cullMargin = 56};

void StartBallEnemy(int index) { gs.objects[index].auxC = 0.0f; }

// Each frameBase step covers two cells: a base of 3 gives cell 6.
int BallEnemyBallCell(const ObjectRecord& b) { return 2 * b.frameBase; }

}  // namespace

const TypeDescriptor BALL_ENEMY_TYPE = {
    .type = BALL_ENEMY,
    .name = "BALL_ENEMY",
    .sheet = {"./mydat/pict/キャラ/BallZako.png", 8, 4, 2, 96, 96},
    .enemyBody = true,
    .contactRule = EnemyContactRule,
    .start = &BALL_ENEMY_START,
    .init = StartBallEnemy,
    .decide = BallEnemyBrain,
    .animate = AnimateBallEnemy,
    .depthOffset = 30.0f,
    .shadow = true,
    .ballCell = BallEnemyBallCell};
