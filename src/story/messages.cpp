#include "story/messages.h"

// Stub until the message windows land.
void LoadMessageSystem() {}
void DrawMessageWindows() {}
void MoveMessageWindows() {}
void LinkMessageWindowEffect(int, int) {}
void UpdateWindowEffect(int) {}
