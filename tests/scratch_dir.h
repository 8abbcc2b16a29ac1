// A scratch folder of this test process's own under the system temp folder.
// ctest runs test processes side by side, so scratch files with fixed names
// must not be shared between them. The folder ends with '/' and is removed
// when the process ends.
#pragma once

#include <string>

const std::string& ProcessScratchDir();
