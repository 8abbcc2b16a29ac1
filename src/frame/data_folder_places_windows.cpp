// Windows: the game is a folder unpacked anywhere writable; its data and its
// saves are in mydat beside the program, wherever it is started from.
#include <windows.h>

#include <iterator>
#include <string>

#include "frame/data_folders.h"

namespace {

// The folder holding the running program, UTF-8 with '/'; empty when it
// cannot be told.
std::string ProgramFolder() {
  wchar_t wide[32768];
  const DWORD n = GetModuleFileNameW(nullptr, wide, DWORD(std::size(wide)));
  if (n == 0 || n >= std::size(wide)) return "";
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, int(n), nullptr, 0, nullptr, nullptr);
  std::string path(size_t(bytes > 0 ? bytes : 0), '\0');
  if (bytes <= 0 ||
      WideCharToMultiByte(CP_UTF8, 0, wide, int(n), path.data(), bytes, nullptr, nullptr) != bytes)
    return "";
  for (char& c : path)
    if (c == '\\') c = '/';
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

}  // namespace

std::vector<DataFolders> PlatformDataFolderCandidates() {
  std::vector<DataFolders> candidates;
  const std::string program = ProgramFolder();
  if (!program.empty()) candidates.push_back({program + "/mydat", program + "/mydat/save"});
  candidates.push_back({"./mydat", "./mydat/save"});
  return candidates;
}
