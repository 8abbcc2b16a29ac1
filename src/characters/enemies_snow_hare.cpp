// The snow hare: a small white hare of the snowfield. It sits still, and
// when Ruka comes near it hops toward her, a short hop at a time; only the
// hop itself bumps (a light body contact), so it is easy to step aside or
// send flying with the reflect field.
#include <cmath>

#include "characters/contact_rules.h"
#include "characters/enemies.h"
#include "characters/enemies_common.h"
#include "characters/type_descriptors.h"
#include "frame/game_state.h"
#include "objects/contact.h"
#include "objects/geometry.h"

namespace {

constexpr float REST_FRAMES = 50.0f;
constexpr float HOP_FRAMES = 20.0f;
constexpr float RECOVER_FRAMES = 30.0f;
constexpr float HOP_HEIGHT = 22.0f;

constexpr EnemyStart SNOW_HARE_START = {
    .radius = 26, .hp = 8, .speed = 2.5f, .reach = 420, .slot1 = 6, .frame = 0, .cullMargin = 56};

// Rolled up by the tornado it makes the pale ball.
int SnowHareBallCell(const ObjectRecord&) { return 9; }

void StartHop(int index, ObjectRecord& e) {
  FaceObject(index, gs.playerIndex);
  e.action = 4;
  e.auxD = 0.0f;
  PlaySoundEffect(SE_JUMP_UP);
}

void SnowHareBrain(int index) {
  ObjectRecord& e = gs.objects[index];
  e.vx = e.vy = 0.0f;
  e.auxD += 1.0f;
  switch (e.action) {
    case 0:
      // It rests a while after each hop, and sits on while Ruka is far.
      if (!WithinReach(gs.playerIndex, index, float(e.gaugeA)))
        e.auxD = 0.0f;
      else if (e.auxD > REST_FRAMES)
        StartHop(index, e);
      break;
    case 4:
      if (e.auxD > HOP_FRAMES) {
        e.action = 0;
        e.auxD = 0.0f;
        break;
      }
      e.vx = std::cos(e.angle) * e.speed;
      e.vy = std::sin(e.angle) * e.speed;
      SpawnEnemyAttack(e.slot1, index, 0, 0.0f);
      break;
    default:  // pulled or flung: a moment to find its feet
      if (e.auxD > RECOVER_FRAMES) {
        e.action = 0;
        e.auxD = 0.0f;
      }
      break;
  }
}

// Cells: 0 sitting, 1 crouched to hop, 2 in the air, 3 landing; the sheet
// faces left and is mirrored for the right.
void AnimateSnowHare(int index) {
  ObjectRecord& e = gs.objects[index];
  FaceSideways(e);
  if (e.action != 4) {
    e.frame = e.action == 0 && e.auxD > REST_FRAMES - 8.0f ? 1 : 0;
    return;
  }
  const float t = e.auxD / HOP_FRAMES;
  e.drawY = e.y - std::sin(t * PI_F) * HOP_HEIGHT;
  e.frame = t < 0.75f ? 2 : 3;
}

}  // namespace

const TypeDescriptor SNOW_HARE_TYPE = {
    .type = SNOW_HARE,
    .name = "SNOW_HARE",
    .sheet = {"./mydat/pict/キャラ/YukiUsagi.png", 4, 4, 1, 96, 96},
    .shadowScale = 0.8f,
    .enemyBody = true,
    .contactRule = EnemyContactRule,
    .start = &SNOW_HARE_START,
    .decide = SnowHareBrain,
    .animate = AnimateSnowHare,
    .depthOffset = 24.0f,
    .shadow = true,
    .ballCell = SnowHareBallCell};
