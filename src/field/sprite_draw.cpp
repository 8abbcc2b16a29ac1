// Drawing one record's sprite with its draw mode.
#include "field/scene.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "frame/settings.h"
#include "objects/effect_kinds.h"

namespace {

// The handle of cell `cell` of sheet `sheet`; 0 (draws nothing) outside the tables.
int SheetHandle(int sheet, int cell) {
  if (sheet < 0 || sheet >= SHEET_SLOTS || cell < 0 || cell >= SHEET_CELLS) return 0;
  return gs.imageSheets[sheet][cell];
}

// Flashes reduced: what adds light adds half as much (a hit's glare, the
// wind-up blinks, the reflect field's burst).
int AddedLight(int blendParam) { return playerSettings.reduceFlashes ? blendParam / 2 : blendParam; }

// twice: modes 1 and 3 draw a plain picture under the blended one.
void DrawWithMode(const EntityCommon& e, int handle, bool twice) {
  SetDrawBrightness(255, 255, 255);
  SetBlendMode(BLEND_NONE, 255);
  float sx = float(int(e.drawX) - int(gs.cameraX) + 512);
  float sy = float(int(e.drawY) - int(gs.cameraY) + 384);
  auto draw = [&] { DrawImageRotated(sx, sy, e.scale, e.rotation, handle, 1, e.flip); };
  auto tint = [&] { SetDrawBrightness(e.tintR, e.tintG, e.tintB); };
  switch (e.drawMode) {
    case 0: draw(); break;
    case 1:
    case 3:
      if (twice) draw();
      if (e.drawMode == 1)
        SetBlendMode(BLEND_ADD, AddedLight(e.blendParam));
      else
        SetBlendMode(BLEND_ALPHA, e.blendParam);
      tint();
      draw();
      break;
    case 4:
      SetBlendMode(BLEND_ADD, AddedLight(e.blendParam));
      tint();
      draw();
      break;
    case 5:
      SetBlendMode(BLEND_SUB, e.blendParam);
      tint();
      draw();
      break;
    case 6:
      SetBlendMode(BLEND_ALPHA, e.blendParam);
      tint();
      draw();
      break;
    default:
      tint();
      draw();
      break;  // 2 and unknown modes: tinted, no blend
  }
}

// Tile entries wait at age -1 until their first update, so they are not drawn before they have a
// place.
bool Hidden(const EntityCommon& e) { return e.drawMode == -1 || e.frame == -1 || e.age < 0; }

}  // namespace

void DrawObjectSprite(int object) {
  if (object < 0 || object >= OBJECT_CAPACITY) return;
  const ObjectRecord& o = gs.objects[object];
  if (Hidden(o)) return;
  float dx = o.x - gs.cameraX, dy = o.y - gs.cameraY;
  float halfW = 512.0f + float(o.cullMargin), halfH = 384.0f + float(o.cullMargin);
  // Written as a negated "inside" test so that a NaN position is culled too.
  if (!(dx * dx < halfW * halfW && dy * dy < halfH * halfH)) return;
  DrawWithMode(o, SheetHandle(OBJECT_SHEET_BASE + o.type, o.frame), true);
}

void DrawEffectSprite(int entry) {
  if (entry < 0 || entry >= EFFECT_CAPACITY) return;
  const EffectEntry& e = gs.effects[entry];
  if (Hidden(e)) return;
  int sheet = e.type, cell = e.frame;
  // An afterimage borrows its owner's picture: with ownerType 3, param2 0 gives object sheet 40
  // and param2 1 gives sheet 3. The cell comes from variant, yet frame must still differ from -1
  // to pass Hidden.
  if (e.type == EFFECT_AFTERIMAGE && (e.param2 == 0.0f || e.param2 == 1.0f)) {
    sheet = e.param2 == 0.0f ? OBJECT_SHEET_BASE + e.ownerType : e.ownerType;
    cell = e.variant;
  }
  // Without the plain pass, mode 1 draws an effect just like mode 4, and mode 3 like mode 6.
  DrawWithMode(e, SheetHandle(sheet, cell), false);
}
