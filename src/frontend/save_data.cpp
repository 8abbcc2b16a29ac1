#include "frontend/save_data.h"

// Stub until the save file lands.
void LoadSaveData() {}
