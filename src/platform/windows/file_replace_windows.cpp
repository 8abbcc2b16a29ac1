// Windows: the same steps through the system's own calls, on wide-character
// paths. The new file is created with CREATE_NEW and opens a reparse point
// (a link or junction) as itself, never what it points to; the rename
// writes through, which also stands for syncing the folder.
#include <windows.h>

#include "platform/file_replace.h"

namespace {

// The first call measures and the second converts. The length -1 makes both count the closing NUL,
// which the last resize drops. An empty result stands for failure, and the caller tests for it.
std::wstring Wide(const std::string& utf8) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
  if (n <= 0) return std::wstring();
  std::wstring wide(size_t(n), L'\0');
  if (MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide.data(), n) != n) return {};
  wide.resize(size_t(n - 1));
  return wide;
}

// The system's text for `error`, in UTF-8 on one line.
std::string ErrorText(DWORD error) {
  // The system allocates this buffer itself, so it must be given back with LocalFree once the text
  // is copied.
  wchar_t* text = nullptr;
  const DWORD n = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string utf8;
  if (n > 0 && text) {
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, int(n), nullptr, 0, nullptr, nullptr);
    if (bytes > 0) {
      utf8.resize(size_t(bytes));
      WideCharToMultiByte(CP_UTF8, 0, text, int(n), utf8.data(), bytes, nullptr, nullptr);
    }
  }
  if (text) LocalFree(text);
  // System messages end in a full stop and a line break, which would split the line the caller
  // builds: "Access is denied.\r\n" becomes "Access is denied".
  while (!utf8.empty() &&
         (utf8.back() == '\n' || utf8.back() == '\r' || utf8.back() == ' ' || utf8.back() == '.'))
    utf8.pop_back();
  return utf8.empty() ? "system error " + std::to_string(error) : utf8;
}

std::string Failed(const std::string& what, const std::string& path, DWORD error) {
  return what + " " + path + ": " + ErrorText(error);
}

// `wide` and `temp` name the same file; `temp` serves only the messages. `made` turns true only
// once the file is created here, so that the caller never deletes something it did not make.
bool WriteTemp(const std::wstring& wide, const std::string& temp, const void* bytes, size_t size,
               bool& made, std::string& why) {
  made = false;
  if (!DeleteFileW(wide.c_str())) {
    // Nothing to delete is no failure. A missing folder passes here too; CreateFileW below then
    // fails and reports it.
    const DWORD error = GetLastError();
    // A folder at the name stays.
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
      why = Failed("cannot remove the old", temp, error);
      return false;
    }
  }
  // Share mode 0 keeps others from opening the file while it is half written. CREATE_NEW fails if
  // something took the name since the deletion.
  const HANDLE file = CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    why = Failed("cannot create", temp, GetLastError());
    return false;
  }
  made = true;
  BY_HANDLE_FILE_INFORMATION info;
  bool ok = GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &info) &&
            !(info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));
  if (!ok) why = temp + " is not a regular file";
  const char* at = static_cast<const char*>(bytes);
  while (ok && size > 0) {
    // WriteFile counts in 32 bits, so large data goes in pieces of at most 1 GiB: 2.5 GiB takes at
    // least three calls.
    const DWORD chunk = size > 0x40000000u ? 0x40000000u : DWORD(size);
    DWORD wrote = 0;
    // A call may write less than asked, so the loop moves on by `wrote`; a success that wrote
    // nothing counts as failure, or the loop would never end.
    ok = WriteFile(file, at, chunk, &wrote, nullptr) && wrote > 0;
    if (!ok) why = Failed("cannot write", temp, GetLastError());
    at += wrote;
    size -= wrote;
  }
  // Flushed before the rename, so that the final name is not given to data still waiting in the
  // cache.
  if (ok && !FlushFileBuffers(file)) {
    ok = false;
    why = Failed("cannot write to the disk", temp, GetLastError());
  }
  // Closed on success and failure alike: with no sharing allowed, an open handle would block the
  // caller's rename or deletion.
  CloseHandle(file);
  return ok;
}

}  // namespace

bool ReplaceThroughTemp(const std::string& path, const std::string& temp, const void* bytes,
                        size_t size, std::string& why) {
  const std::wstring widePath = Wide(path), wideTemp = Wide(temp);
  if (widePath.empty() || wideTemp.empty()) {
    why = "cannot write " + path + ": the name is not UTF-8";
    return false;
  }
  bool made = false;
  bool ok = WriteTemp(wideTemp, temp, bytes, size, made, why);
  // Without MOVEFILE_COPY_ALLOWED a move to another volume fails rather than becoming a copy,
  // which could leave the target half written.
  if (ok && !MoveFileExW(wideTemp.c_str(), widePath.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ok = false;
    why = Failed("cannot rename " + temp + " to", path, GetLastError());
  }
  if (!ok && made) DeleteFileW(wideTemp.c_str());
  return ok;
}
