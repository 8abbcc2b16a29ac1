// The window's title in the window system's older property, where SDL's
// own is wrong: on X11, SDL writes WM_NAME converted to the locale's
// characters, and where the locale has no Japanese (the plain C locale of
// most sessions that start the game) it comes out as mojibake, while
// _NET_WM_NAME is right. Window lists and tools that read WM_NAME (xdotool
// search --name) then miss the game.
#pragma once

#include <SDL.h>

#include <string>

// Sets the older title property of `window` to `utf8` (after SDL set its
// own). Nothing where the window system has no such property.
void SetOlderWindowName(SDL_Window* window, const std::string& utf8);
