// What both kit backends accept as a picture or a sound. Handles are numbered
// by acceptance, so the headless backend (which decodes nothing) and the SDL
// backend (which decodes) give the same numbers for the same data: a file is
// accepted by its content, never by its name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A picture: a PNG whose chunk structure is whole (signature, IHDR first,
// every chunk inside the file, IEND last) or a BMP with a sane header.
bool LooksLikePicture(const std::vector<uint8_t>& bytes);

// Why LooksLikePicture refuses `bytes`, in a few words ("its IDAT chunk
// runs past the end of the file"); empty when it takes them.
std::string PictureProblem(const std::vector<uint8_t>& bytes);

// A picture may be at most this many times as wide and as high as the grid
// of the sheet it is cut into; all beyond the grid is never drawn.
constexpr int PICTURE_GRID_SLACK = 2;

// The width and height a picture's header gives (PNG IHDR, BMP header);
// false when LooksLikePicture would refuse it.
bool PictureHeaderSize(const std::vector<uint8_t>& bytes, int64_t& width, int64_t& height);

// A picture accepted for a sheet of `cells` cells in `columns` columns and
// `rows` rows of cellW x cellH: LooksLikePicture, and no larger than
// PICTURE_GRID_SLACK times the grid, read from its header before anything is
// decoded (a small file can hold a picture of gigabytes). A picture refused
// is named on standard error in one line, with why.
bool AcceptPictureForSheet(const char* path, const std::vector<uint8_t>& bytes, int cells,
                           int columns, int rows, int cellW, int cellH);

// A sound: RIFF/WAVE, Ogg, or MP3 (an ID3 tag or an MPEG audio frame header).
bool LooksLikeSound(const std::vector<uint8_t>& bytes);

// A sound accepted for loading: LooksLikeSound, and for a WAV every chunk
// inside the file, read from the chunk headers before anything is decoded
// (a small file can claim a data chunk of gigabytes). A sound refused for
// its chunks is named on standard error in one line.
bool AcceptSound(const char* path, const std::vector<uint8_t>& bytes);

// The grid arguments of a sheet load are usable: at least one cell, and
// positive columns, rows and cell sizes.
bool ValidSheetGrid(int cells, int columns, int rows, int cellW, int cellH);

// Writes the smallest picture (a 1 x 1 PNG) or sound (a WAV with one
// sample) that both backends accept: stand-in data files for tests.
bool WriteStandInPicture(const char* path);
bool WriteStandInSound(const char* path);
