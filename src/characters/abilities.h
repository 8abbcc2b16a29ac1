// The player's two abilities: the reflect field and the attract tornado,
// and the balls the tornado rolls.
#pragma once

// Called by the player's update, attract first.
void ReflectControl(int player);
void AttractControl(int player);
// The spinning and capture of an enemy held by the tornado.
void CaptureStep(int enemy);
// Direction (radians) a ball would be thrown from.
float AimBall(int ball, int referenceIndex, bool useCone);
