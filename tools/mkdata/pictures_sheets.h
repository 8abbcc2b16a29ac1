// The table of every picture file the generator writes.
#pragma once

#include "pictures_canvas.h"

extern const SheetFile kPictureFiles[];
extern const int kPictureFileCount;
