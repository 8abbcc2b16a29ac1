// The default data set, written from code. Each writer fills its part of
// `root`/mydat and returns false (after a one-line message) on failure.
#pragma once

#include <string>

bool WritePictures(const std::string& mydat);
bool WriteSounds(const std::string& mydat);
bool WriteMaps(const std::string& mydat);
bool WriteEventText(const std::string& mydat);

// The application icon as PNG files of the hicolor theme under `folder`:
// hicolor/NxN/apps/rukanohi.png for N = 16, 24, 32, 48, 64, 128, 256.
bool WriteIcons(const std::string& folder);
