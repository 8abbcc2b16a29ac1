/*
 * Replaces a file by making its parent folder, then handing the bytes to ReplaceThroughTemp under
 * a temporary name. A folder failure stops the work before anything is written, and its reason
 * reaches the caller through `why`.
 */
#include "platform/file_replace.h"

#include <filesystem>
#include <system_error>

#include "platform/native_files.h"

// Same folder as the target, since a rename cannot cross file systems: "save/a.dat" gathers in
// "save/a.dat.tmp".
std::string ReplacementTempPath(const std::string& path) { return path + ".tmp"; }

namespace {

// A link leading nowhere at the folder `path` or a folder above it, which
// the system reports as "File exists"; empty when there is none.
std::string InTheWay(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  for (fs::path at = path; !at.empty(); at = at.parent_path()) {
    std::error_code ec;
    const fs::file_status own = fs::symlink_status(at, ec);
    // symlink_status looks at the link itself, status at its target; only a link with a missing
    // target passes both tests.
    if (fs::is_symlink(own) && !fs::exists(fs::status(at, ec))) {
      const fs::path target = fs::read_symlink(at, ec);
      return (at == path ? std::string("it") : PathToUtf8(at)) + " is a link to " +
             (ec ? std::string("a place") : PathToUtf8(target)) + ", which does not exist";
    }
    // A root is its own parent, so without this an absolute path would loop forever.
    if (at == at.parent_path()) break;
  }
  return std::string();
}

}  // namespace

bool MakeFolderUtf8(const std::string& folder, std::string& why) {
  namespace fs = std::filesystem;
  const fs::path path = PathFromUtf8(folder);
  std::error_code ec;
  if (folder.empty() || fs::is_directory(path, ec)) return true;
  fs::create_directories(path, ec);
  // A separate code, so that the reason create_directories gave survives in `ec` for the message.
  std::error_code again;
  if (!ec && fs::is_directory(path, again)) return true;
  std::string cause = InTheWay(path);
  if (cause.empty()) cause = ec ? ec.message() : std::string("something else is in its place");
  why = "cannot create the folder " + folder + ": " + cause;
  return false;
}

bool MakeParentFolderUtf8(const std::string& path, std::string& why) {
  const std::filesystem::path parent = PathFromUtf8(path).parent_path();
  // A bare file name has an empty parent and needs no folder made.
  return parent.empty() || MakeFolderUtf8(PathToUtf8(parent), why);
}

bool ReplaceFileUtf8(const std::string& path, const void* bytes, size_t size, std::string& why) {
  why.clear();
  return MakeParentFolderUtf8(path, why) &&
         ReplaceThroughTemp(path, ReplacementTempPath(path), bytes, size, why);
}
