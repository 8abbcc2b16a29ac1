// Writing a small file whole, so that it holds its old bytes or the new ones
// and nothing between, and so that whatever stands at the writer's
// temporary name can neither stop the game nor be written through.
#pragma once

#include <cstddef>
#include <string>

// Replaces the file at the UTF-8 `path` with the `size` bytes at `bytes`.
// Its folder is made when missing. The bytes go first to "<path>.tmp" in the
// same folder: whatever is at that name is removed (a stale file, a link, a
// named pipe; never what a link points to), the file is created anew as a
// regular file of this process (opening never follows a link nor blocks),
// written, written through to the disk, then renamed over `path`, and the
// folder's entry written through as well.
// false when `path` was not replaced (the old file is kept and the temporary
// one removed), with `why` saying which step failed on which path and the
// system's reason ("cannot create the folder /x/save: Permission denied").
bool ReplaceFileUtf8(const std::string& path, const void* bytes, size_t size, std::string& why);

// The name the bytes are gathered under before they replace `path`.
std::string ReplacementTempPath(const std::string& path);

// Makes the UTF-8 `folder` with the folders on its way; true when it is
// there as a folder. false with `why` naming the folder and the reason
// the system gave for not making it.
bool MakeFolderUtf8(const std::string& folder, std::string& why);
// The same for the folder holding the file at `path`.
bool MakeParentFolderUtf8(const std::string& path, std::string& why);

// The system's part of ReplaceFileUtf8, its folder made: writes `temp` and
// renames it over `path`.
bool ReplaceThroughTemp(const std::string& path, const std::string& temp, const void* bytes,
                        size_t size, std::string& why);
