// The per-type decision steps and animations of the ordinary enemies, which
// their descriptors name; the common enemy frame (enemies.cpp) runs them.
#pragma once

void AntBrain(int enemy);
void ShooterBrain(int enemy);
void ChargerBrain(int enemy);
void ShuttlerBrain(int enemy);
void SuitBrain(int enemy);
void BallEnemyBrain(int enemy);

// enemies_animation.cpp
void AnimateAnt(int enemy);
void AnimateShooter(int enemy);
void AnimateCharger(int enemy);
void AnimateShuttler(int enemy);
void AnimateSuit(int enemy);
void AnimateBallEnemy(int enemy);
