/*
 * Builds a run folder out of links to the generated data, runs shell commands inside it and reads
 * result files back whole. The data is looked for before the old folder is deleted, so a run
 * without data leaves the previous folder as it was.
 */
#include "replays/run_folder.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

bool MakeCleanRunFolder(const std::string& dataRunDir, const std::string& folder,
                        std::string& error) {
  const fs::path data = fs::path(dataRunDir) / "mydat";
  if (!fs::is_directory(data)) {
    error = "no generated data in " + data.string() + " (make data)";
    return false;
  }
  std::error_code ec;
  fs::remove_all(folder, ec);
  const fs::path mine = fs::path(folder) / "mydat";
  fs::create_directories(mine / "save", ec);
  if (ec) {
    error = "cannot make " + mine.string() + ": " + ec.message();
    return false;
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(data, ec)) {
    const std::string name = entry.path().filename().string();
    // "save" already exists here as a real directory, so linking it would clash.
    if (name == "save" || name.front() == '.') continue;
    // A relative link target would be resolved from the link's own folder, hence the absolute
    // path.
    fs::create_symlink(fs::absolute(entry.path()), mine / name, ec);
    if (ec) {
      error = "cannot link " + entry.path().string() + ": " + ec.message();
      return false;
    }
  }
  return true;
}

int RunIn(const std::string& folder, const std::string& command, const std::string& stderrPath) {
  const std::string line = "cd '" + folder + "' && " + command + " 2>'" + stderrPath + "'";
  const int status = std::system(line.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
