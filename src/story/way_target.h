// Where the way on lies: the point Ruka's lantern shows.
#pragma once

// The place of `stage` on the journey (0 = first, the route table's
// new-game row), -1 off the route.
int RoutePlace(int stage);

// The way on from where Ruka stands, in world pixels: a pending scene
// trigger first (the nearest), else the stage exit that leads on along the
// journey (the next stage first, the nearer of equals). Off the route any
// stage exit leads on. false when there is none, or no Ruka.
bool WayOnTarget(float* x, float* y);
