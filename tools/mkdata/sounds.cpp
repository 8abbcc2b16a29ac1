#include "mkdata.h"

// Stub until this part of the data set lands.
bool WriteSounds(const std::string&) { return true; }
