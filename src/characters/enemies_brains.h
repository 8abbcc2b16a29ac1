// The per-type decision steps and initial values of the ordinary enemies,
// called by the common enemy frame in enemies.cpp.
#pragma once

void InitEnemyType(int enemy);
void AntBrain(int enemy);
void ShooterBrain(int enemy);
void ChargerBrain(int enemy);
void ShuttlerBrain(int enemy);
void SuitBrain(int enemy);
void BallEnemyBrain(int enemy);
