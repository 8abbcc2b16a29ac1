// The shape of the cp932 table: which lead bytes start a two-byte character
// and the range of trail bytes that may follow, shared by the table's
// generator and the converter that reads it.
#pragma once

#include <cstdint>

constexpr int CP932_TRAIL_FIRST = 0x40;
constexpr int CP932_TRAIL_LAST = 0xFC;
constexpr int CP932_TRAIL_COUNT = CP932_TRAIL_LAST - CP932_TRAIL_FIRST + 1;
// Lead bytes 0x81..0x9F and 0xE0..0xFC.
constexpr int CP932_LEAD_ROWS = (0x9F - 0x81 + 1) + (0xFC - 0xE0 + 1);

// The table row of a lead byte, or -1 when `b` starts no two-byte character.
constexpr int Cp932LeadRow(uint8_t b) {
  if (b >= 0x81 && b <= 0x9F) return b - 0x81;
  if (b >= 0xE0 && b <= 0xFC) return (0x9F - 0x81 + 1) + (b - 0xE0);
  return -1;
}
