#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "tests/support/LoadedImage.h"

// While it lives, the library's calls of one system function go to a replacement. This is how tests
// bring about what cannot be arranged for real, such as a full disk.
class ImportPatch {
 public:
  template <class Function>
  ImportPatch(HMODULE module, const std::string& name, Function* replacement)
      : slot_(FindSlot(LoadedImage(module), name)),
        original_(Exchange(reinterpret_cast<DWORD>(replacement))) {}
  ImportPatch(const ImportPatch&) = delete;
  ImportPatch& operator=(const ImportPatch&) = delete;
  ~ImportPatch() { Exchange(original_); }

 private:
  static DWORD* FindSlot(const LoadedImage& image, const std::string& name) {
    for (const IMAGE_IMPORT_DESCRIPTOR& library : image.Imports()) {
      const DWORD* names = image.At<DWORD>(library.OriginalFirstThunk);
      for (std::size_t index = 0; names[index] != 0; ++index) {
        if (name == image.At<char>(names[index] + offsetof(IMAGE_IMPORT_BY_NAME, Name))) {
          return image.At<DWORD>(library.FirstThunk) + index;
        }
      }
    }
    throw std::runtime_error("The library does not import " + name);
  }

  DWORD Exchange(DWORD function) const {
    DWORD protection = 0;
    VirtualProtect(slot_, sizeof(*slot_), PAGE_READWRITE, &protection);
    const DWORD previous = std::exchange(*slot_, function);
    VirtualProtect(slot_, sizeof(*slot_), protection, &protection);
    return previous;
  }

  DWORD* slot_;
  DWORD original_;
};
