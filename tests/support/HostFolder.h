// The files around the test program, which is the library's host.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/host/Plugin.h"

inline std::filesystem::path MappingFile() { return host::PluginsFolder() / "excelconf.cfg"; }

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The mapping file held open by another program.
inline auto HoldMappingFile(DWORD access, DWORD sharing) {
  return platform::Owned<HANDLE, CloseHandle>(
      CreateFileW(MappingFile().c_str(), access, sharing, nullptr, OPEN_EXISTING, 0, nullptr));
}

// Leaves a Plugins folder that holds the library as it was built, and nothing else.
struct FreshHostFolder {
  FreshHostFolder() {
    std::filesystem::remove(MappingFile());
    create_directories(host::PluginsFolder());
    WriteBytes(host::PluginsFolder() / "tabulon.dll", ReadBytes(BUILT_LIBRARY));
  }
};
