// Windows: the game is a folder unpacked anywhere writable; its data and its
// saves are in mydat beside the program, wherever it is started from (the
// saves in the player's local application data where that folder cannot be
// written).
#include <windows.h>

#include <iterator>
#include <string>

#include "frame/data_folders.h"

namespace {

// `n` wide characters as UTF-8 with '/'; empty when they cannot be converted.
std::string Utf8WithSlashes(const wchar_t* wide, DWORD n) {
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, int(n), nullptr, 0, nullptr, nullptr);
  std::string path(size_t(bytes > 0 ? bytes : 0), '\0');
  if (bytes <= 0 ||
      WideCharToMultiByte(CP_UTF8, 0, wide, int(n), path.data(), bytes, nullptr, nullptr) != bytes)
    return "";
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

// The folder holding the running program; empty when it cannot be told.
std::string ProgramFolder() {
  wchar_t wide[32768];
  const DWORD n = GetModuleFileNameW(nullptr, wide, DWORD(std::size(wide)));
  if (n == 0 || n >= std::size(wide)) return "";
  const std::string path = Utf8WithSlashes(wide, n);
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

}  // namespace

std::vector<DataFolders> PlatformDataFolderCandidates() {
  std::vector<DataFolders> candidates;
  const std::string program = ProgramFolder();
  // Unpacked where it cannot write (Program Files), the saves go to the
  // player's local application data.
  wchar_t wide[32768];
  const DWORD n = GetEnvironmentVariableW(L"LOCALAPPDATA", wide, DWORD(std::size(wide)));
  const std::string local = n > 0 && n < std::size(wide) ? Utf8WithSlashes(wide, n) : "";
  const std::string spare = local.empty() ? "" : local + "/rukanohi/save";
  if (!program.empty()) candidates.push_back({program + "/mydat", program + "/mydat/save", spare});
  candidates.push_back({"./mydat", "./mydat/save", spare});
  return candidates;
}
