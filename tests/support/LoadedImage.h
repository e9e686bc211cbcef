#pragma once

#include <windows.h>

#include <span>

// The headers and tables of a loaded library.
class LoadedImage {
 public:
  explicit LoadedImage(HMODULE module) : base_(reinterpret_cast<char*>(module)) {}

  template <class Item>
  Item* At(DWORD offset) const {
    return reinterpret_cast<Item*>(base_ + offset);
  }

  const IMAGE_OPTIONAL_HEADER& Header() const {
    return At<IMAGE_NT_HEADERS>(static_cast<DWORD>(At<IMAGE_DOS_HEADER>(0)->e_lfanew))
        ->OptionalHeader;
  }

  const IMAGE_EXPORT_DIRECTORY& Exports() const {
    return *At<IMAGE_EXPORT_DIRECTORY>(
        Header().DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress);
  }

  std::span<const IMAGE_IMPORT_DESCRIPTOR> Imports() const {
    const auto* first = At<IMAGE_IMPORT_DESCRIPTOR>(
        Header().DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress);
    const auto* end = first;
    while (end->Name != 0) {
      ++end;
    }
    return {first, end};
  }

 private:
  char* base_;
};
