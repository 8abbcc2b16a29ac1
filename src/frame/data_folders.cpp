/*
 * Finds the game's data and save folders at start-up and afterwards maps its file names onto them.
 * SetUpDataFolders tests the platform's candidates in order, makes the save folder and stores the
 * pair through UseDataFolders; DataFilePath then reads the stored pair on each call. Whether saves
 * can be kept is held apart in saves_kept, which SavesKept reports.
 */
#include "frame/data_folders.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/file_replace.h"
#include "platform/native_files.h"

namespace {

DataFolders chosen;
bool folders_chosen = false;
bool saves_kept = true;

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Why `folder` cannot serve as the data folder; nullptr when it can.
const char* DataFolderFault(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(PathFromUtf8(folder), ec);
  // A folder that exists settles it: when it cannot be read, an archive beside it is not tried.
  if (fs::is_directory(status)) return CanReadUtf8(folder, true) ? nullptr : "cannot be read";
  const std::string archive = folder + ".pkd";
  if (fs::is_regular_file(PathFromUtf8(archive), ec) && CanReadUtf8(archive, false)) return nullptr;
  return fs::exists(status) ? "not a folder" : "missing";
}

// Gives an absolute path with "." and ".." folded away, or the text as given when that fails.
// MakeSaveFolder creates its folders under this form as well as printing it.
std::string Readable(const std::string& folder) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(PathFromUtf8(folder), ec);
  return ec ? folder : PathToUtf8(absolute.lexically_normal());
}

}  // namespace

bool FindDataFolders(const std::vector<DataFolders>& candidates, DataFolders* found,
                     std::string* looked) {
  std::string places;
  for (const DataFolders& candidate : candidates) {
    const char* fault = DataFolderFault(candidate.data);
    if (!fault) {
      *found = candidate;
      return true;
    }
    if (!places.empty()) places += ", ";
    places += Readable(candidate.data) + " (" + fault + ")";
  }
  if (looked) *looked = places.empty() ? "nowhere" : places;
  return false;
}

int SetUpDataFolders() {
  DataFolders folders;
  std::string looked;
  if (!FindDataFolders(PlatformDataFolderCandidates(), &folders, &looked)) {
    std::fprintf(stderr, "rukanohi: no game data found; looked for %s\n", looked.c_str());
    return -1;
  }
  std::string said;
  const bool kept = MakeSaveFolder(folders, said);
  UseDataFolders(folders);
  // Comes after UseDataFolders, which sets saves_kept back to true.
  saves_kept = kept;
  // MakeSaveFolder clears spareSave when the first choice worked, so a spare still set here means
  // a fallback, and the line goes to standard error.
  std::FILE* to = kept && folders.spareSave.empty() ? stdout : stderr;
  std::fprintf(to, "rukanohi: %s\n", said.c_str());
  std::fflush(to);
  return 0;
}

bool MakeSaveFolder(DataFolders& folders, std::string& said) {
  const std::string save = Readable(folders.save);
  std::string why;
  if (MakeFolderUtf8(save, why)) {
    said = "saves and key configuration in " + save;
    folders.spareSave.clear();
    return true;
  }
  said = why;
  const std::string spare = folders.spareSave.empty() ? "" : Readable(folders.spareSave);
  if (!spare.empty() && MakeFolderUtf8(spare, why)) {
    said += "; saves and key configuration in " + spare + " instead";
    folders.save = folders.spareSave;
    return true;
  }
  if (!spare.empty()) said += "; " + why;
  said += "; saves and key configuration will not be kept";
  return false;
}

bool SavesKept() { return saves_kept; }

void UseDataFolders(const DataFolders& folders) {
  chosen = folders;
  folders_chosen = true;
  saves_kept = true;
}

void ForgetDataFolders() {
  chosen = DataFolders{};
  folders_chosen = false;
  saves_kept = true;
}

std::string DataFilePath(const char* gamePath) {
  if (!gamePath) return std::string();
  const std::string path(gamePath);
  if (!folders_chosen) return path;
  size_t at = 0;
  if (path.size() >= 2 && path[0] == '.' && IsSeparator(path[1])) at = 2;
  // compare clips to the characters left, so a shorter name just fails to match.
  if (path.compare(at, 5, "mydat") != 0) return path;
  at += 5;
  if (at == path.size()) return chosen.data;
  // A longer name such as "./mydatabase" is not the data folder.
  if (!IsSeparator(path[at])) return path;
  ++at;
  // The check after "save" keeps "./mydat/saves/x" in the data folder.
  if (path.compare(at, 4, "save") == 0 && (at + 4 == path.size() || IsSeparator(path[at + 4]))) {
    at += 4;
    // For "./mydat/save/x", at has gone 2, 7, 8, 12, and substr(13) leaves "x".
    return at == path.size() ? chosen.save : chosen.save + "/" + path.substr(at + 1);
  }
  return chosen.data + "/" + path.substr(at);
}

std::string HomeSaveFolder(const char* xdgDataHome, const char* home) {
  std::string base;
  if (xdgDataHome && xdgDataHome[0] == '/')
    base = xdgDataHome;
  else if (home && home[0] != '\0')
    base = std::string(home) + "/.local/share";
  else
    return std::string();
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  // Trailing slashes are gone by now: "/data/" gives "/data/rukanohi/save".
  return base + "/rukanohi/save";
}
