#include "mkdata.h"

// Stub until this part of the data set lands.
bool WritePictures(const std::string&) { return true; }
