// The camera shake started by heavy hits and scripted moments.
//
// A shake is started by writing shakeMode, shakeAmpX/Y, shakePeriod,
// shakeDecayDelay and shakeDecay; shakeFrames is left alone.
#pragma once

// One shake step on the camera; nothing while no shake runs.
void UpdateShake();
// Stops the shake; the last offset stays added to the camera.
void StopShake();
