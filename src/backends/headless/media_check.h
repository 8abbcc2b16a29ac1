// What both kit backends accept as a picture or a sound. Handles are numbered
// by acceptance, so the headless backend (which decodes nothing) and the SDL
// backend (which decodes) give the same numbers for the same data: a file is
// accepted by its content, never by its name.
#pragma once

#include <cstdint>
#include <vector>

// A picture: a PNG whose chunk structure is whole (signature, IHDR first,
// every chunk inside the file, IEND last) or a BMP with a sane header.
bool LooksLikePicture(const std::vector<uint8_t>& bytes);

// A sound: RIFF/WAVE, Ogg, or MP3 (an ID3 tag or an MPEG audio frame header).
bool LooksLikeSound(const std::vector<uint8_t>& bytes);

// The grid arguments of a sheet load are usable: at least one cell, and
// positive columns, rows and cell sizes.
bool ValidSheetGrid(int cells, int columns, int rows, int cellW, int cellH);

// Writes the smallest picture (a 1 x 1 PNG) or sound (a WAV with one
// sample) that both backends accept: stand-in data files for tests.
bool WriteStandInPicture(const char* path);
bool WriteStandInSound(const char* path);
