// Rock and armour shards: thrown by a struck wall or a shed armour, they
// fly until they hit something, meet a wall or leave the area.
#include "characters/behaviours.h"
#include "characters/object_types.h"
#include "characters/type_descriptors.h"
#include "field/map_collision.h"
#include "frame/game_state.h"
#include "frame/shake.h"
#include "frame/sounds.h"
#include "objects/contact.h"
#include "objects/motion.h"
#include "objects/object_pool.h"

namespace {

constexpr float PI = 3.14159265f;
constexpr float OFF_AREA_MARGIN = 1000.0f;

// The spawner's parameters become the motion: param1 marks the shard as reflected, param2 and
// param3 are its velocity. A variant outside 0 to 2 keeps the scale, frame and radius already in
// the record.
void InitShard(ObjectRecord& o) {
  o.tintR = o.tintG = o.tintB = 255;
  o.rotation = 0.0f;
  o.blendParam = 255;
  o.hp = 1;
  o.drawMode = 0;
  switch (o.variant) {
    case 0:
      o.scale = 1.3333334f;
      o.frame = 1;
      o.radius = 30;
      break;
    case 1:
      o.scale = 1.0f;
      o.frame = 3;
      o.radius = 20;
      break;
    case 2:
      o.scale = 1.0f;
      o.frame = 4;
      o.radius = 20;
      PlaySoundEffect(SE_CRASH_METAL);
      break;
    default: break;
  }
  o.age = 0;
  o.drawX = o.x;
  o.drawY = o.y;
  o.action = 0;
  o.damage = 4;
  o.hpMax = 1;
  o.cullMargin = 48;
  // 1024 is more than the 768-pixel height of the view, so the shard sorts below whatever is on
  // screen with it.
  o.sortY = o.y + 1024.0f;
  o.reflected = o.param1 != 0.0f ? 1 : 0;
  o.vx = o.param2;
  o.vy = o.param3;
  StartShake(2, 3.0f, 3.0f, 1, 2, 0.2f);
  // Assigned, not added, so several shards set up together still ask for a single frame.
  gs.hitStopFrames = 1;
}

// The camera is the centre of a 1024 by 768 view. With cameraX at 2000, a shard is too far out
// left of 488 or right of 3512.
bool FarBeyondScreen(const ObjectRecord& o) {
  return o.y < gs.cameraY - 384.0f - OFF_AREA_MARGIN ||
         o.y > gs.cameraY + 384.0f + OFF_AREA_MARGIN ||
         o.x < gs.cameraX - 512.0f - OFF_AREA_MARGIN || o.x > gs.cameraX + 512.0f + OFF_AREA_MARGIN;
}

}  // namespace

void UpdateRockShard(int index) {
  if (!IsObjectSlot(index)) return;
  ObjectRecord& o = gs.objects[index];
  if (o.type != ROCK_SHARD) return;
  if (o.age == -1) {
    InitShard(o);
    return;
  }
  // Moving first lets contacts and the map test the new position.
  o.x += o.vx;
  o.y += o.vy;
  o.drawX = o.x;
  o.drawY = o.y;
  ResolveContacts(index);
  CollideWithMap(index);
  // Only a reflected shard spins, one full turn in 20 frames, and is ended by distance.
  if (o.reflected) {
    o.rotation = float(o.age) * 0.1f * PI;
    if (FarBeyondScreen(o)) o.hp = 0;
  }
  if (++o.age > 99999999) o.age = 0;
  // Tested last, so a shard whose hp ran out anywhere in this pass is freed at once.
  if (o.hp <= 0) ResetObject(index);
}

const TypeDescriptor ROCK_SHARD_TYPE = {
    .type = ROCK_SHARD,
    .name = "ROCK_SHARD",
    .sheet = {"./mydat/pict/エフェクト/CHARA_BROKEN_ROCK.bmp", 6, 6, 1, 128, 128}};
