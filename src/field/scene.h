// Drawing the field and moving the camera.
#pragma once

// Draws the whole field for one frame in its fixed groups (floor, shadows,
// objects and walls by depth, overlays), then the sound upkeep.
void DrawScene();
// One object's current sprite (culled off screen by its cullMargin).
void DrawObjectSprite(int object);
// One effect entry's current sprite (never culled).
void DrawEffectSprite(int entry);
// Sound-effect volumes and the music loop, once per frame.
void SoundUpkeep();
// Moves the camera toward the followed object (run before its update).
void FollowCamera(int objectIndex);
// The event camera pan, once per frame while an event runs.
void PanCamera();
