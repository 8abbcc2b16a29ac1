// The player character.
#pragma once

constexpr int PLAYER_RADIUS = 23;
constexpr float WALK_SPEED = 4.0f;
constexpr float RUN_SPEED = 5.0f;
constexpr float CALM_SPEED = 3.0f;
constexpr int DOUBLE_TAP_FRAMES = 20;
constexpr int DIAGONAL_GRACE_FRAMES = 4;
constexpr int HURT_FRAMES = 7;

// Standing animation and every pose; also run by the event-mode update.
void AnimatePlayer(int object);
// Walking animation; also run by the event-mode update.
void AnimatePlayerWalk(int object);

// Steps of the player's update, in the order it runs them.
// Velocity and facing from the held direction actions.
void WalkFromInput(int object);
// With no direction held: keeps a diagonal facing whose keys were let go
// up to four frames apart.
void DiagonalGrace(int object);
// Tap, release and tap again the same direction within 20 frames to run.
void DetectDoubleTap(int object);

// Which foot the player sets down on walking frame `stepCount`: 1 or 0, or
// -1 for no footprint on this frame.
int PlayerFootprintFoot(int stepCount, bool running, bool calm);

// Heading in degrees of a facing code (0 left, 90 up, 180 right, -90 down);
// -1 for a code outside 0..7.
float HeadingOfDir(int dir);
