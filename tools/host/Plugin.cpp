/*
 * Loads the library from beside the program and calls its exports by name, with a filler value for
 * arguments it should ignore. Parse routes the records to the caller's receiver through a
 * file-level pointer, so imports must not overlap.
 */
#include "tools/host/Plugin.h"

#include <stdexcept>
#include <string>

#include "tools/ModulePath.h"

namespace host {
namespace {

// For the arguments that the library must not read: neither an address nor a window.
constexpr int Unread = 0x0BAD;

const Plugin::Receiver* currentReceiver = nullptr;

// With regparm(1) the record arrives in EAX on 32-bit x86. The callback carries no context, hence
// the pointer above.
__attribute__((regparm(1))) int ReceiveRecord(const char16_t* record) {
  return (*currentReceiver)(record);
}

}  // namespace

std::filesystem::path PluginsFolder() { return tools::ProgramFolder() / "Plugins"; }

Plugin::Plugin() : module_(LoadLibraryW((PluginsFolder() / "tabulon.dll").c_str())) {
  if (!module_) {
    throw std::runtime_error("Plugins\\tabulon.dll does not load");
  }
}

int Plugin::Configure(HWND owner, const char16_t* customFields) const {
  return Call<int>("Configure", Unread, owner, customFields);
}

const char16_t* Plugin::GetFilter(HWND owner, const char16_t* customFields) const {
  return Call<const char16_t*>("GetFilter", owner, Unread, customFields);
}

void Plugin::Parse(const char16_t* fileName, const char16_t* customFields,
                   const Receiver& receive) const {
  // Points to the caller's object, so it is valid only until Parse returns.
  currentReceiver = &receive;
  Call<void>("Parse", Unread, Unread, fileName, &ReceiveRecord, Unread, customFields);
}

void* Plugin::Find(const char* name) const {
  const FARPROC address = GetProcAddress(Module(), name);
  if (address == nullptr) {
    throw std::runtime_error(std::string("The library does not export ") + name);
  }
  return reinterpret_cast<void*>(address);
}

}  // namespace host
