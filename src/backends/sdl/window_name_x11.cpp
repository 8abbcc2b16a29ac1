#include "backends/sdl/window_name.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>

void SetOlderWindowName(SDL_Window* window, const std::string& utf8) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  char* list[] = {const_cast<char*>(utf8.c_str())};
  XTextProperty name{};
  // Compound text as the old rule wants (plain STRING when all is Latin-1),
  // where this Xlib can convert it; else the UTF-8 itself, which readers of
  // the property take as well.
  if (Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &name) != Success) {
    if (name.value) XFree(name.value);
    name = XTextProperty{};
    if (Xutf8TextListToTextProperty(display, list, 1, XUTF8StringStyle, &name) != Success) {
      if (name.value) XFree(name.value);
      return;
    }
  }
  XSetWMName(display, info.info.x11.window, &name);
  XFree(name.value);
  XFlush(display);
}
