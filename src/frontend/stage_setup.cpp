#include "frontend/stage_setup.h"

// Stub until the stage tables land.
void ResetGame() {}
void SetUpStage() {}
void ClearStage() {}
