#include "mkdata.h"

// Stub until this part of the data set lands.
bool WriteMaps(const std::string&) { return true; }
