#include "characters/footprints.h"

// Stub until the footprint trail lands.
void ClearFootprints() {}
