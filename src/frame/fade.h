// The fade through black that hides scene changes and gates the controls.
#pragma once

// Fade steps of 15 per frame; a fade-out has finished at this level.
constexpr int FADE_STEP = 15;
constexpr int FADE_BLACK = 255;
// Level of the dim overlay under an open pause menu.
constexpr int PAUSE_DIM_LEVEL = 154;

// One fade step, then the black overlay at the current level.
void DrawFadeOverlay();

// Starts a fade-out and disables the controls, unless the screen is
// already black (level 255 or more).
void StartFadeOut();

// true once a fade-out has reached black.
bool FadeOutFinished();
