// The library's exports. Their names and ordinals are in tabulon.def.

#include <windows.h>

#include <cstdint>
#include <optional>

#include "platform/WindowsLocale.h"
#include "platform/edge/HostEdge.h"
#include "plugin/ColumnMap.h"
#include "plugin/ColumnMapEditing.h"
#include "plugin/RecordDelivery.h"

namespace {

using HostBoolean = std::int32_t;
using Unused = std::uint32_t;

// True has all 32 bits set, so the TRUE of windows.h, which is 1, is a different value.
constexpr HostBoolean True = -1;
constexpr HostBoolean False = 0;

constexpr std::int32_t LowestHostVersion = 9008000;
constexpr std::int16_t GeneralImportKind = 3;

// Filled on process attach; Configure and Parse dereference it without a check.
std::optional<platform::WindowsLocale> locale;

}  // namespace

extern "C" {

// If the locale cannot be built, the exception becomes FALSE, which makes Windows fail the load.
BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) try {
  if (reason == DLL_PROCESS_ATTACH) {
    locale.emplace();
  }
  return TRUE;
} catch (...) {
  return FALSE;
}

// The texts are literals that last as long as the library is loaded, so the host must not free
// them.
const char16_t* __stdcall GetName(Unused) { return u"MS Excel"; }

// Expects the bare primary language, 7 for German; a full identifier such as 1031 would get the
// English text.
const char16_t* __stdcall GetDescription(std::int32_t primaryLanguage) {
  switch (primaryLanguage) {
    case LANG_GERMAN: return u"Filme aus MS Excel importieren";
    case LANG_SPANISH: return u"Obtener información de MS Excel";
    case LANG_RUSSIAN: return u"Импортировать фильмы из MS Excel";
    default: return u"Get Movies from MS Excel";
  }
}

std::int16_t __stdcall GetType() { return GeneralImportKind; }

std::int32_t __stdcall GetPluginLanguage() { return LANG_ENGLISH; }

const char* __stdcall GetPluginVersion() { return "0.3.7.0"; }

std::int32_t __stdcall GetVersionSupported() { return LowestHostVersion; }

// Spelt as the host asks for it.
HostBoolean __stdcall CheckKRXVerion(std::int32_t hostVersion) {
  return hostVersion >= LowestHostVersion ? True : False;
}

HostBoolean __stdcall CanConfig() { return True; }

HostBoolean __stdcall Configure(Unused, HWND owner, record::CustomFieldList customFields) {
  return platform::AtHostEdge(
      [&] { return plugin::EditColumnMap(owner, customFields, *locale) ? True : False; });
}

const char16_t* __stdcall GetFilter(HWND owner, Unused unused,
                                    record::CustomFieldList customFields) {
  // An existing mapping file skips the dialog. Without one the dialog opens from here, and the
  // host gets a filter only if the user confirms.
  const bool mapped = platform::AtHostEdge(plugin::MappingFileExists) ||
                      Configure(unused, owner, customFields) != False;
  return mapped ? u"MS Excel Files|*.xls" : nullptr;
}

// The unused parameters must stay: under __stdcall the callee pops its arguments, so dropping one
// would unbalance the host's stack.
void __stdcall Parse(Unused, Unused, const char16_t* fileName, plugin::RecordCallback callback,
                     Unused, record::CustomFieldList customFields) {
  platform::AtHostEdge([&] { plugin::DeliverRecords(fileName, callback, customFields, *locale); });
}

std::int32_t __stdcall BeginWork() { return 0; }

void __stdcall EndWork() {}

}  // extern "C"
