// The game-over screen and its continue menu.
#pragma once

// One frame of the game-over screen: darken to 200, then the continue menu.
void GameOverScreen();
