/*
 * Creates the folder on the first call, through a function-local static whose destructor deletes
 * it with its contents at normal exit; errors in either step are ignored.
 */
#include "scratch_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace {

struct ScratchDir {
  std::string path;
  ScratchDir() {
    path = ::testing::TempDir() + "ruka_tests_" + std::to_string(getpid()) + "/";
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace

const std::string& ProcessScratchDir() {
  static const ScratchDir dir;
  return dir.path;
}
