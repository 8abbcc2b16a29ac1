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

// Whether the window is made for OpenGL from the start when the OpenGL
// renderer is the first to try. On Windows SDL otherwise destroys the first
// window and makes it again for that renderer (a flicker as the game
// starts). Not on X11, where the display is asked about its card only once
// there is a window, and where OpenGL may be a CPU rasteriser that is slow
// to start.
bool OpenGlWindowFromTheStart();
