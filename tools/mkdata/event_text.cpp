#include "mkdata.h"

// Stub until this part of the data set lands.
bool WriteEventText(const std::string&) { return true; }
