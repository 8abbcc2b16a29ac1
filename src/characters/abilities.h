// The player's two abilities: the reflect field and the attract tornado,
// and the balls the tornado rolls.
#pragma once

#include "objects/object_type.h"  // the player actions PLAYER_ATTRACTING, PLAYER_REFLECTING

constexpr int REFLECT_FIELD_RADIUS = 80;
constexpr int TORNADO_REACH = 280;
constexpr int CAPTURE_FRAMES = 30;
constexpr float AIM_TURN_DEGREES = 1.5f;
constexpr float BALL_AIM_RANGE = 600.0f;
constexpr float BALL_CONE_DEGREES = 15.0f;

// Called by the player's update, attract first.
void ReflectControl(int player);
void AttractControl(int player);
// The spinning and capture of an enemy held by the tornado.
void CaptureStep(int enemy);
// Direction (radians) a ball would be thrown from: from its target toward the
// ball, or from the ball toward the reference object when it has no target.
float AimBall(int ball, int referenceIndex, bool useCone);
