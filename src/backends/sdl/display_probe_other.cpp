#include "backends/sdl/display_probe.h"

// Windows and browsers: their OpenGL or WebGL is trusted to use the card;
// the page asks the browser itself (see the web build's start-up).
bool DisplayDrawsOnGpu(SDL_Window*) { return true; }

#ifdef _WIN32
bool OpenGlWindowFromTheStart() { return true; }
#else
bool OpenGlWindowFromTheStart() { return false; }  // a page's canvas is made once by the page
#endif
