// Drawing the field and moving the camera.
#pragma once

// Draws the whole field for one frame, then the sound upkeep.
void DrawScene();
// Moves the camera toward the followed object (run before its update).
void FollowCamera(int objectIndex);
// The event camera pan, once per frame while an event runs.
void PanCamera();
