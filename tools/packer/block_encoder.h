// Compresses data into the packed archive's block form (see
// frame/archive_decode.h for the layout the reader expects).
#pragma once

#include <cstdint>
#include <vector>

std::vector<uint8_t> EncodeArchiveBlock(const std::vector<uint8_t>& data);
