// Linux: the installed data beside the program's install prefix, with the
// saves in the player's home; else ./mydat of the working folder (a build's
// run folder), with the saves inside it.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "frame/data_folders.h"

namespace {

// The folder holding the running program; empty when it cannot be told.
std::string ProgramFolder() {
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : program.parent_path().string();
}

std::string PlayerHome() {
  if (const char* home = std::getenv("HOME"); home && home[0]) return home;
  const passwd* entry = ::getpwuid(::getuid());
  return entry && entry->pw_dir ? entry->pw_dir : "";
}

}  // namespace

std::vector<DataFolders> PlatformDataFolderCandidates() {
  std::vector<DataFolders> candidates;
  const std::string home_saves = HomeSaveFolder(std::getenv("XDG_DATA_HOME"), PlayerHome().c_str());
  const std::string program = ProgramFolder();
  // An installed game's folder is shared and not the player's to write (even
  // where it could be: a root user, a package unpacked for a test).
  if (!program.empty()) {
    const std::filesystem::path installed =
        std::filesystem::path(program) / "../share/games/rukanohi/mydat";
    candidates.push_back({installed.lexically_normal().string(), home_saves});
  }
  // Where ./mydat/save cannot be made after all, the saves go to the home.
  const bool writable = ::access("./mydat", W_OK) == 0;
  if (writable || home_saves.empty())
    candidates.push_back({"./mydat", "./mydat/save", home_saves});
  else
    candidates.push_back({"./mydat", home_saves});
  return candidates;
}
