#include "maps.h"

#include <cstdio>

#include "mkdata.h"
#include "output_file.h"

namespace {

// "6,  ", "12, ", "-1, ": the value, a comma, blanks up to four bytes.
void AppendField(std::string& out, int value) {
  char field[16];
  int n = std::snprintf(field, sizeof field, "%d,", value);
  if (n < 0 || n > kMapFieldBytes) n = 0;  // never written: values stay small
  out.append(field, static_cast<size_t>(n));
  out.append(static_cast<size_t>(kMapFieldBytes - n), ' ');
}

}  // namespace

std::string BorderedFloorMap() {
  std::string out;
  out.reserve(static_cast<size_t>(kMapCells) * kMapCells * kMapValuesPerCell * kMapFieldBytes);
  for (int row = 0; row < kMapCells; ++row) {
    for (int column = 0; column < kMapCells; ++column) {
      bool edge = row == 0 || column == 0 || row == kMapCells - 1 || column == kMapCells - 1;
      AppendField(out, edge ? kWallClass : kFloorClass);
      AppendField(out, edge ? kWallPattern : kFloorPattern);
      for (int v = 2; v < kMapValuesPerCell; ++v) AppendField(out, 0);
    }
  }
  return out;
}

bool WriteMaps(const std::string& mydat) {
  const std::string map = BorderedFloorMap();
  for (const char* name : {"demoStage01.pkd", "stage-001_1.pkd", "zero.pkd"})
    if (!WriteDataFile(mydat + "/map/" + name, map)) return false;
  return true;
}
