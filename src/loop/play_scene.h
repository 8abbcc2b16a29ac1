// The play scene: draw the previous frame's state, then update.
#pragma once

// One frame of play: scene, windows, fade, pause control, then (unless a
// hit stop or the pause menu holds the frame) shake, objects, the
// game-over test, the event, windows, effects and footprints.
void RunPlayScene();

// The pause button outside events: opens or closes the pause menu and
// runs it while open.
void PauseControl();

// true when the player's state lets the pause button act.
bool PlayerMayPause();
