#pragma once

#include <windows.h>

#include <array>
#include <filesystem>

namespace tools {

// The file of a loaded module; by default that of the running program.
inline std::filesystem::path ModulePath(HMODULE module = nullptr) {
  std::array<wchar_t, MAX_PATH> path{};
  GetModuleFileNameW(module, path.data(), path.size());
  return path.data();
}

inline std::filesystem::path ProgramFolder() { return ModulePath().parent_path(); }

}  // namespace tools
