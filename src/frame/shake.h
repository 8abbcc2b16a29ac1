// The camera shake started by heavy hits and scripted moments.
//
// A shake is started by writing shakeMode, shakeAmpX/Y, shakePeriod,
// shakeDecayDelay and shakeDecay; shakeFrames is left alone.
#pragma once

// Starts a shake: mode, amplitudes, period, decay delay and decay factor.
void StartShake(int mode, float ampX, float ampY, int period, int decayDelay, float decay);
// One shake step on the camera; nothing while no shake runs.
void UpdateShake();
// Stops the shake; the last offset stays added to the camera.
void StopShake();
// How far the shakes have moved the camera from where it would be without
// them: the scene is drawn without it when the player turned the shake off.
float ShakeOffsetX();
float ShakeOffsetY();
// The camera moved on towards its target keeping `keep` of the shakes'
// offset (0: the camera was set where it belongs).
void ScaleShakeOffset(float keep);
