// The entry point's body, split so that tests and the tester's launcher can
// run the very same start-up and frames one at a time.
#pragma once

// Start-up sequence. 0 on success, -1 when the kit cannot start.
int GameStartUp();

// One frame-loop iteration (pump, clear, input, scene, present).
// false when the loop ends (window closed or quit chosen).
bool GameFrame();

// Ends the kit.
void GameShutDown();

// The whole program: start-up, frames until the loop ends, shut-down.
// -1 when the kit cannot start, else 0.
int GameMain();
