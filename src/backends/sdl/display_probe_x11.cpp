#include "backends/sdl/display_probe.h"

#include <SDL_syswm.h>

#include <initializer_list>

bool DisplayDrawsOnGpu(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    return true;
  Display* display = info.info.x11.display;
  int opcode = 0, event = 0, error = 0;
  // DRI3 and DRI2 are Mesa's ways to a card; NV-GLX is NVIDIA's own.
  for (const char* extension : {"DRI3", "DRI2", "NV-GLX"})
    if (XQueryExtension(display, extension, &opcode, &event, &error)) return true;
  return false;
}

bool OpenGlWindowFromTheStart() { return false; }
