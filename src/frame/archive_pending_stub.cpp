#include "frame/kit_files.h"

// Stub until the archive reader lands: loose files only.
void KitSetArchiveExtension(const char*) {}
void KitSetArchiveKey(const char*) {}
