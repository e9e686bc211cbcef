#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>

#include "platform/Owned.h"

namespace host {

// The custom fields of the catalogue that the sample is meant for: "Shelf", with the id 7.
constexpr const char16_t* SampleCustomFields =
    u"Shelf\0"
    u"7\0"
    u"\b";

// The folder that holds the library and its mapping file.
std::filesystem::path PluginsFolder();

// The library, loaded from the running program's Plugins folder and called as the catalogue calls
// it. The signatures are spelt out here, not shared with the library, so that a change there shows.
class Plugin {
 public:
  // Gets each record; a 0 ends the import.
  using Receiver = std::function<int(const char16_t* record)>;

  // Throws if the library does not load.
  Plugin();

  HMODULE Module() const { return module_.get(); }

  template <class Result, class... Arguments>
  Result Call(const char* name, Arguments... arguments) const {
    return reinterpret_cast<Result(__stdcall*)(Arguments...)>(Find(name))(arguments...);
  }

  int Configure(HWND owner, const char16_t* customFields) const;
  const char16_t* GetFilter(HWND owner, const char16_t* customFields) const;
  void Parse(const char16_t* fileName, const char16_t* customFields, const Receiver& receive) const;

 private:
  void* Find(const char* name) const;

  platform::Owned<HMODULE, FreeLibrary> module_;
};

}  // namespace host
