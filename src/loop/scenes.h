// The scene states of the frame loop.
#pragma once

// Runs one frame of the current scene (gs.sceneState); unknown values do nothing.
void RunScene();
