// Gas clouds: a leading cloud that drifts or chases the calm companion,
// and its four followers that keep their offset from it.
#include <algorithm>
#include <cmath>

#include "characters/attacks.h"
#include "characters/enemies_common.h"
#include "characters/object_types.h"
#include "characters/type_descriptors.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "objects/contact.h"
#include "objects/geometry.h"
#include "objects/motion.h"
#include "objects/object_pool.h"

namespace {

constexpr int FOLLOWERS = 4;
constexpr int SPENT_AFTER = 700;
constexpr int FADE_FRAMES = 49;
constexpr int AGE_WRAP = 999998;

float Uniform() { return static_cast<float>(RandomInt(10000)) / 10000.0f; }

// The leading cloud of a follower, or nullptr when it is gone.
ObjectRecord* Leader(const ObjectRecord& cloud) {
  // A slot can be taken over by another object, so a live owner is not enough: it must still be a
  // gas cloud of variant 0.
  ObjectRecord* l = LiveObject(cloud.ownerIndex);
  return l != nullptr && l->type == GAS_CLOUD && l->variant == 0 ? l : nullptr;
}

// Variant 0 scatters around its owner and then spawns the followers, handing them its own slot as
// ownerIndex. Followers take the other branch, so the spawning does not repeat itself.
void InitCloud(int index, ObjectRecord& g) {
  if (g.variant == 0) {
    g.speed = 1.0f;
    // gaugeA is the distance within which MoveLeader starts to chase the companion.
    g.gaugeA = g.gaugeB = 130;
    g.radius = 25;
    g.vx = Uniform() * 2.0f - 1.0f;
    g.vy = Uniform() * 2.0f - 1.0f;
    if (const ObjectRecord* owner = LiveObject(g.ownerIndex)) {
      g.x = owner->x;
      g.y = owner->y;
    }
    g.x += Uniform() * 40.0f - 20.0f;
    g.y += Uniform() * 40.0f - 20.0f;
    for (int k = 0; k < FOLLOWERS; ++k)
      SpawnObject(GAS_CLOUD, 1, g.x, g.y, 0, GAS_CLOUD, -1.0f, -1.0f, -1.0f, -1.0f, index, -1,
                  0.0f);
  } else {
    if (const ObjectRecord* leader = Leader(g)) {
      g.x = leader->x;
      g.y = leader->y;
    }
    g.x += Uniform() * 50.0f - 25.0f;
    g.y += Uniform() * 50.0f - 25.0f;
  }
  g.drawX = g.x;
  g.drawY = g.y;
  g.hp = 1;
  g.workG = 0;
  g.drawMode = 4;
  g.rotation = 0.0f;
  g.tintR = 192;
  g.tintG = 27;
  g.tintB = 180;
  g.flip = 0;
  g.frameBase = 0;
  g.frame = 0;
  g.scale = Uniform() * 0.5f + 0.6f;
  g.blendParam = 200;
  g.sortY = g.y + 768.0f;
  // Follows the starting scale only and is not updated later: a scale of 0.6 gives 13.
  g.cullMargin = static_cast<int>(g.scale * 23.0f);
  g.action = 0;
  g.age = 0;
}

// Steers at the companion only while she is calm (action 0) and within gaugeA. Otherwise the last
// velocity stays, so the cloud drifts on in a straight line.
void MoveLeader(int index, ObjectRecord& g) {
  const ObjectRecord* c = Companion();
  if (c != nullptr && c->action == 0 &&
      DistanceBetween(index, gs.companionIndex) < static_cast<float>(g.gaugeA)) {
    FaceTowardPoint(index, c->x, c->y);
    // While held, the cloud still turns toward her but keeps its old velocity. The flag is cleared
    // below, so it must be set again before each update to last.
    if (!g.held) {
      g.vx = std::cos(g.angle) * g.speed;
      g.vy = std::sin(g.angle) * g.speed;
    }
  }
  g.held = 0;
  g.x += g.vx * g.speed;
  g.y += g.vy * g.speed;
  // Stored after the step and before the contacts, so x - prevX is exactly the push that
  // ResolveContacts gave. MoveFollower relies on this order.
  g.prevX = g.x;
  g.prevY = g.y;
  ResolveContacts(index);
}

// Repeats the leader's own step plus its contact push, which keeps the offset chosen in InitCloud.
// With vx 0.5, speed 1 and a push of -3, the follower moves by -2.5.
void MoveFollower(ObjectRecord& g) {
  const ObjectRecord* leader = Leader(g);
  if (leader == nullptr) {
    // UpdateGasCloud sees the zero at its end and frees the follower in the same update.
    g.hp = 0;
    return;
  }
  g.x += leader->vx * leader->speed + (leader->x - leader->prevX);
  g.y += leader->vy * leader->speed + (leader->y - leader->prevY);
  // The followers begin to fade when the leader does, without waiting for their own age.
  if (leader->action == 1) g.action = 1;
  if (leader->hp < 1) g.hp = 0;
}

}  // namespace

void UpdateGasCloud(int object) {
  ObjectRecord* p = LiveObject(object);
  if (p == nullptr || p->type != GAS_CLOUD) return;
  ObjectRecord& g = *p;
  if (g.age == -1) {
    InitCloud(object, g);
    return;
  }
  if (g.hp < 1) {
    ResetObject(object);
    return;
  }
  // Wraps to 0 and not to -1, which would run InitCloud again.
  g.age = g.age >= AGE_WRAP ? 0 : g.age + 1;
  g.frame = 0;
  if (g.action == 0) {
    if (g.variant == 0)
      MoveLeader(object, g);
    else
      MoveFollower(g);
    if (g.type != GAS_CLOUD) return;  // removed by a contact rule
    g.drawX = g.x;
    g.drawY = g.y;
    if (g.age % 20 == 0 && StdRand() % 2 == 0)
      g.scale *= static_cast<float>(RandomInt(50) + 50) / 100.0f + 0.2f;
    // Applies on every moving frame, so a cloud that started at scale 0.6 grows to 0.8 on its
    // first update after the set-up.
    g.scale = std::clamp(g.scale, 0.8f, 1.3f);
    if (g.age > SPENT_AFTER) g.action = 1;
  } else if (g.action == 1) {
    // A fading cloud neither moves nor meets contacts. blendParam falls from 200 to 0 in ten
    // frames, and the slot is freed on the fiftieth.
    g.blendParam -= 20;
    g.workG += 1;
    if (g.workG > FADE_FRAMES) {
      ResetObject(object);
      return;
    }
  }
  if (g.hp < 1) ResetObject(object);
}

const TypeDescriptor GAS_CLOUD_TYPE = {
    .type = GAS_CLOUD,
    .name = "GAS_CLOUD",
    .sheet = {"./mydat/pict/エフェクト/mokumoku.pkd", 1, 1, 1, 64, 64}};
