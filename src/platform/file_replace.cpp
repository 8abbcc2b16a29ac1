/*
 * Replaces a file in two stages: its folder is made first, then the bytes go through a temporary
 * name beside it. Failure at the first stage skips the second and leaves the reason in why.
 */
#include "platform/file_replace.h"

#include <filesystem>
#include <system_error>

#include "platform/native_files.h"

std::string ReplacementTempPath(const std::string& path) { return path + ".tmp"; }

bool MakeFolderUtf8(const std::string& folder, std::string& why) {
  namespace fs = std::filesystem;
  const fs::path path = PathFromUtf8(folder);
  std::error_code ec;
  // An empty name stands for the current folder, so there is nothing to make.
  if (folder.empty() || fs::is_directory(path, ec)) return true;
  fs::create_directories(path, ec);
  // A separate code keeps this check from overwriting the creation error reported below.
  std::error_code again;
  if (!ec && fs::is_directory(path, again)) return true;
  why = "cannot create the folder " + folder + ": " +
        (ec ? ec.message() : std::string("something else is in its place"));
  return false;
}

bool MakeParentFolderUtf8(const std::string& path, std::string& why) {
  const std::filesystem::path parent = PathFromUtf8(path).parent_path();
  return parent.empty() || MakeFolderUtf8(PathToUtf8(parent), why);
}

bool ReplaceFileUtf8(const std::string& path, const void* bytes, size_t size, std::string& why) {
  why.clear();
  return MakeParentFolderUtf8(path, why) &&
         ReplaceThroughTemp(path, ReplacementTempPath(path), bytes, size, why);
}
