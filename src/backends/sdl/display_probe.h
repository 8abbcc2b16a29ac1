// What the window's display can do, asked before a renderer is chosen.
#pragma once

#include <SDL.h>

// Whether OpenGL on the window's display would be drawn by a graphics card.
// False where the X server offers no direct rendering (a virtual display
// such as Xvfb, a remote one, a machine without a GPU): there OpenGL falls
// back to a CPU rasteriser that takes a fifth of a second to start and
// several times the CPU of SDL's own software renderer per frame. True
// where this cannot be told (other window systems).
bool DisplayDrawsOnGpu(SDL_Window* window);
