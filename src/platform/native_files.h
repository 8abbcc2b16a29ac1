// Files named by UTF-8 paths, the same on every system. Windows' C library
// reads a narrow path in the ANSI code page, so there these calls go through
// the wide-character ones; the data's Japanese folder names open either way.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

// std::fopen of a UTF-8 path.
std::FILE* OpenFileUtf8(const char* path, const char* mode);

// `path` opened for binary reading when it is a regular file, without
// blocking on a named pipe or a device in its place. nullptr otherwise: with
// `error` the errno of the call that failed, or 0 and `mode` the stat mode of
// what is at `path` when that is not a regular file.
std::FILE* OpenRegularFileUtf8(const char* path, int& error, unsigned& mode);

// Writes what the C library and the system hold of `file` through to the disk.
bool SyncFileToDisk(std::FILE* file);

// Moves the read position of `file` to `offset` bytes from its start, also
// beyond 2 GiB.
bool SeekFileTo(std::FILE* file, uint64_t offset);

// true when this process may read the file at `path`, or list and enter the
// folder at `path` when `folder` is set.
bool CanReadUtf8(const std::string& path, bool folder);

// Conversions between UTF-8 text and std::filesystem paths (a plain string
// is taken in the ANSI code page on Windows).
std::filesystem::path PathFromUtf8(const std::string& utf8);
std::string PathToUtf8(const std::filesystem::path& path);

// true when `path` names a folder from the root of its file system
// ("/x" or "\x" here; "C:/x", "C:\x" or "\\server\share" on Windows).
bool IsAbsolutePathUtf8(const std::string& path);
