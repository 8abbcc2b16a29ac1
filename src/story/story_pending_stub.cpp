#include "frame/kit.h"
#include "story/messages.h"

// Stub until the message windows land.
int MessageFont(int, int) { return KIT_DEFAULT_FONT; }
