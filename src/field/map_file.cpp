#include "field/map_file.h"

// Stub until the map loader lands.
void LoadStageMap() {}
