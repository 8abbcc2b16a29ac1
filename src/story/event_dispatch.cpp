#include "story/event_dispatch.h"

// Stub until the dispatcher lands.
void DispatchEvent() {}
void StartEvent(int) {}
