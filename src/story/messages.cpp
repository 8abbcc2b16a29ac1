#include "story/messages.h"

// Stub until the message windows land.
void LoadMessageSystem() {}
void DrawMessageWindows() {}
void MoveMessageWindows() {}
void LinkMessageWindowEffect(int, int) {}
void UpdateWindowEffect(int) {}
int OpenMessage(int, int, int, int, int, int, int, float, float) { return 0; }
void CloseMessage(int) {}
int CurrentMessageEntry() { return -1; }
