#include "backends/sdl/window_name.h"

// Windows and browsers have one title, which SDL sets right.
void SetOlderWindowName(SDL_Window*, const std::string&) {}
