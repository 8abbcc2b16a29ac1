#include "field/scene.h"

// Stub until the scene pass lands.
void DrawScene() {}
void FollowCamera(int) {}
void PanCamera() {}
