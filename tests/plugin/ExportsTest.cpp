#include <array>
#include <climits>
#include <set>

#include "tests/support/DialogBed.h"
#include "tests/support/LoadedImage.h"

TEST_SUITE_BEGIN("exports");

namespace {

struct Export {
  const char* name;
  int argumentCount;
};

// In the order of their ordinals.
constexpr std::array<Export, 13> Exports{{
    {"CheckKRXVerion", 1},
    {"GetPluginLanguage", 0},
    {"GetFilter", 3},
    {"Parse", 6},
    {"Configure", 3},
    {"CanConfig", 0},
    {"GetPluginVersion", 0},
    {"GetVersionSupported", 0},
    {"GetType", 0},
    {"GetDescription", 1},
    {"GetName", 1},
    {"EndWork", 0},
    {"BeginWork", 0},
}};

// Calls the function with eight zeros on the stack, and gives the number of bytes that it removes.
int BytesRemovedBy(FARPROC function) {
  int removed = 0;
  asm volatile(
      "movl %%esp, %%esi\n"
      ".rept 8\n pushl $0\n .endr\n"
      "movl %%esp, %%edi\n"
      "call *%%eax\n"
      "movl %%esp, %%eax\n"
      "subl %%edi, %%eax\n"
      "movl %%esi, %%esp"
      : "=a"(removed)
      : "a"(function)
      : "ecx", "edx", "esi", "edi", "memory", "cc");
  return removed;
}

}  // namespace

TEST_CASE_FIXTURE(DialogBed, "there are thirteen exports, each under its name and its ordinal") {
  const LoadedImage image(plugin.Module());
  CHECK(image.At<char>(image.Exports().Name) == std::string("tabulon.dll"));
  CHECK(image.Exports().Base == 1);
  CHECK(image.Exports().NumberOfFunctions == Exports.size());
  CHECK(image.Exports().NumberOfNames == Exports.size());
  WORD ordinal = 1;
  for (const Export& entry : Exports) {
    INFO(std::string(entry.name));
    const FARPROC byName = GetProcAddress(plugin.Module(), entry.name);
    CHECK((byName != nullptr &&
           byName == GetProcAddress(plugin.Module(), MAKEINTRESOURCEA(ordinal))));
    ++ordinal;
  }
}

TEST_CASE_FIXTURE(DialogBed, "each export removes its own arguments from the stack") {
  WriteBytes(MappingFile(), "");
  for (const Export& entry : Exports) {
    INFO(std::string(entry.name));
    const FARPROC function = GetProcAddress(plugin.Module(), entry.name);
    const auto call = [&](HWND) { return BytesRemovedBy(function); };
    const bool opensDialog = entry.name == std::string_view("Configure");
    CHECK((opensDialog ? DialogSession(call).FinishWith(CancelBtn) : call(nullptr)) ==
          4 * entry.argumentCount);
  }
}

TEST_CASE_FIXTURE(DialogBed, "the library describes itself") {
  CHECK(plugin.Call<const char16_t*>("GetName", 0) == std::u16string(u"MS Excel"));
  CHECK(plugin.Call<const void*>("GetName", 0) == plugin.Call<const void*>("GetName", -1));
  CHECK(plugin.Call<const char*>("GetPluginVersion") == std::string("0.3.7.0"));
  CHECK(plugin.Call<short>("GetType") == 3);
  CheckTable<std::string, int>(
      [&](const std::string& name) { return plugin.Call<int>(name.c_str()); },
      {{"GetPluginLanguage", 9},
       {"GetVersionSupported", 9008000},
       {"CanConfig", -1},
       {"BeginWork", 0}});
  CheckTable<int, int>([&](int version) { return plugin.Call<int>("CheckKRXVerion", version); },
                       {{9007999, 0}, {9008000, -1}, {INT_MAX, -1}, {-1, 0}});
  CheckTable<int, std::u16string>(
      [&](int language) { return plugin.Call<const char16_t*>("GetDescription", language); },
      {{7, u"Filme aus MS Excel importieren"},
       {10, u"Obtener información de MS Excel"},
       {25, u"Импортировать фильмы из MS Excel"},
       {9, u"Get Movies from MS Excel"},
       {1031, u"Get Movies from MS Excel"},
       {0x10007, u"Get Movies from MS Excel"}});
}

TEST_CASE_FIXTURE(DialogBed, "the file is small, hardened, and needs Windows alone") {
  const LoadedImage image(plugin.Module());
  CHECK(std::filesystem::file_size(BUILT_LIBRARY) < 400'000);
  CHECK((image.Header().DllCharacteristics & IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE) != 0);
  CHECK((image.Header().DllCharacteristics & IMAGE_DLLCHARACTERISTICS_NX_COMPAT) != 0);
  CHECK(image.Header().DataDirectory[IMAGE_DIRECTORY_ENTRY_BASERELOC].Size > 0);

  const std::set<std::string> system{"GDI32.dll",    "KERNEL32.dll", "msvcrt.dll", "ole32.dll",
                                     "OLEAUT32.dll", "USER32.dll",   "UxTheme.dll"};
  for (const IMAGE_IMPORT_DESCRIPTOR& library : image.Imports()) {
    const std::string name = image.At<char>(library.Name);
    CHECK_MESSAGE(system.contains(name), name);
  }
}

TEST_SUITE_END();
