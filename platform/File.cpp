/*
 * Reads a file byte by byte through a 512-byte block, or writes to it directly, and turns failed
 * Windows calls into a record::Failure. ReadByte takes from block_ and has ReadBlock fill it again
 * once it is used up. Writing starts at the beginning of the file, so old bytes beyond the new
 * ones stay until Truncate is called, which must come before Close.
 */
#include "platform/File.h"

#include "record/Failure.h"
#include "record/Text.h"

namespace platform {
namespace {

constexpr std::size_t BlockSize = 512;

std::u16string IoMessage(DWORD code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND: return u"File not found";
    case ERROR_PATH_NOT_FOUND: return u"Invalid filename";
    case ERROR_TOO_MANY_OPEN_FILES: return u"Too many open files";
    case ERROR_ACCESS_DENIED: return u"File access denied";
    default: return u"I/O error " + record::PrintInteger(code);
  }
}

[[noreturn]] void ThrowIoFailure(DWORD code) { throw record::Failure(IoMessage(code), code); }

void Check(BOOL succeeded) {
  if (!succeeded) {
    ThrowIoFailure(GetLastError());
  }
}

}  // namespace

File::File(const std::string& path, DWORD access, DWORD disposition) {
  const HANDLE handle = CreateFileA(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  Check(handle != INVALID_HANDLE_VALUE);
  handle_.reset(handle);
}

File File::OpenToRead(const std::string& path) { return {path, GENERIC_READ, OPEN_EXISTING}; }

File File::OpenToWrite(const std::string& path) { return {path, GENERIC_WRITE, OPEN_ALWAYS}; }

std::optional<char> File::ReadByte() {
  // True at the start, when both are 0, and again after the end, when the block is empty: each
  // further call then asks the system anew.
  if (nextInBlock_ == block_.size()) {
    ReadBlock();
  }
  return block_.empty() ? std::nullopt : std::optional(block_[nextInBlock_++]);
}

void File::ReadBlock() {
  block_.resize(BlockSize);
  DWORD count = 0;
  // A broken pipe is how a pipe says that it has ended.
  Check(ReadFile(handle_.get(), block_.data(), block_.size(), &count, nullptr) ||
        GetLastError() == ERROR_BROKEN_PIPE);
  // A count of 0 leaves the block empty, which ReadByte takes as the end.
  block_.resize(count);
  nextInBlock_ = 0;
}

void File::Write(std::string_view bytes) {
  DWORD count = 0;
  Check(WriteFile(handle_.get(), bytes.data(), bytes.size(), &count, nullptr));
  // A write can succeed and still take fewer bytes than it was given.
  if (count < bytes.size()) {
    ThrowIoFailure(ERROR_DISK_FULL);
  }
}

void File::Truncate() { Check(SetEndOfFile(handle_.get())); }

// The handle is released first, so that the destructor does not close it a second time, even if
// this call fails.
void File::Close() { Check(CloseHandle(handle_.release())); }

}  // namespace platform
