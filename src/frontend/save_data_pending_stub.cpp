#include "frontend/save_data.h"

// Stub until the stage change lands.
void EnterStage(int) {}
