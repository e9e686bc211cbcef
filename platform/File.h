#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/Owned.h"

namespace platform {

// An open file that others may read but not write. Whatever goes wrong throws a Failure with the
// Windows error code.
class File {
 public:
  static File OpenToRead(const std::string& path);
  // Creates a missing file, but does not empty an existing one.
  static File OpenToWrite(const std::string& path);

  // The next byte; nothing at the end of the file.
  std::optional<char> ReadByte();

  void Write(std::string_view bytes);
  // Drops whatever lies behind the bytes written.
  void Truncate();

  // Reports the failure to close, which the destructor cannot.
  void Close();

 private:
  File(const std::string& path, DWORD access, DWORD disposition);

  void ReadBlock();

  Owned<HANDLE, CloseHandle> handle_;
  std::string block_;
  std::size_t nextInBlock_ = 0;
};

}  // namespace platform
