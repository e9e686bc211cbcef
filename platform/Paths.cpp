/*
 * Cuts a path down to its folder and asks the system about files. FolderOf works on the text
 * alone, and ExecutableFolder gives it the path of the running program together with the code page
 * that the path is in.
 */
#include "platform/Paths.h"

#include <windows.h>

#include <array>

#include "platform/Owned.h"
#include "platform/WideText.h"

namespace platform {

std::string FolderOf(std::string_view path, unsigned codePage) {
  // The length of the folder part so far. For "C:\a\b.txt" it becomes 2, 3 and then 5, which gives
  // "C:\a\"; without either mark the result is empty.
  std::size_t length = 0;
  for (std::size_t at = 0; at < path.size(); ++at) {
    if (IsDBCSLeadByteEx(codePage, static_cast<BYTE>(path[at]))) {
      ++at;  // the second byte of a double-byte character may look like "\"
    } else if (path[at] == '\\' || path[at] == ':') {
      length = at + 1;
    }
  }
  return std::string(path.substr(0, length));
}

std::string ExecutableFolder() {
  std::array<char, MAX_PATH> path{};
  const DWORD length = GetModuleFileNameA(nullptr, path.data(), path.size());
  return FolderOf({path.data(), length}, GetACP());
}

bool FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool SearchFindsFile(const char16_t* name) {
  WIN32_FIND_DATAW entry;
  const HANDLE search = FindFirstFileW(AsWide(name), &entry);
  if (search == INVALID_HANDLE_VALUE) {
    return false;
  }
  // A search handle must go back through FindClose, not CloseHandle.
  const Owned<HANDLE, FindClose> owner(search);
  return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace platform
