/*
 * Runs the data writers on first request, shares that one result between tests, and reads files
 * back as raw bytes.
 */
#include "data/generated_data.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "mkdata.h"

namespace {

namespace fs = std::filesystem;

// A folder of this process under the system's temporary folder.
class TempRoot {
 public:
  TempRoot() : path_(fs::temp_directory_path() / ("ruka-data-test-" + std::to_string(::getpid()))) {
    fs::create_directories(path_);
  }
  ~TempRoot() {
    // With an error code, a failed removal is ignored instead of throwing out of the destructor,
    // which would terminate the process.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

const TempRoot& Root() {
  static TempRoot root;
  return root;
}

}  // namespace

std::string GenerateAgain(const std::string& name) {
  std::string mydat = (Root().Path() / name / "mydat").string();
  bool ok = WriteSounds(mydat) && WriteMaps(mydat) && WriteEventText(mydat);
  return ok ? mydat : std::string();
}

const std::string& GeneratedMydat() {
  // Initialised once, so a failed run's empty path is kept too: later callers fail without a
  // retry.
  static const std::string mydat = GenerateAgain("first");
  EXPECT_FALSE(mydat.empty()) << "the generator failed";
  return mydat;
}

std::vector<uint8_t> ReadAll(const std::string& path) {
  // A file that cannot be opened yields an empty vector, just like an empty file.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
