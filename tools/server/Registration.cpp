#include "tools/server/Registration.h"

#include <shlwapi.h>

#include <array>
#include <stdexcept>

namespace server {
namespace {

constexpr const wchar_t* ProgId = L"Excel.Application";

std::wstring ClassIdText() {
  // The text is 38 characters long with its braces, plus the terminator.
  std::array<wchar_t, 40> text{};
  StringFromGUID2(ClassId, text.data(), text.size());
  return text.data();
}

std::wstring ClassKey() { return L"CLSID\\" + ClassIdText(); }

void SetKey(const std::wstring& key, const std::wstring& value) {
  if (RegSetValueW(HKEY_CLASSES_ROOT, key.c_str(), REG_SZ, value.c_str(), 0) != ERROR_SUCCESS) {
    throw std::runtime_error("The stand-in server cannot be registered.");
  }
}

}  // namespace

void RegisterLibrary(const std::filesystem::path& library) {
  RegisterProgIdAlone();
  SetKey(ClassKey() + L"\\InprocServer32", library.native());
}

void RegisterProgram(const std::filesystem::path& program) {
  RegisterProgIdAlone();
  // The quotes keep a path with spaces in one piece on the command line.
  SetKey(ClassKey() + L"\\LocalServer32", L'"' + program.native() + L'"');
}

void RegisterProgIdAlone() {
  Unregister();
  SetKey(ProgId + std::wstring(L"\\CLSID"), ClassIdText());
}

void Unregister() {
  // Only Wine's ntdll exports this function.
  if (GetProcAddress(GetModuleHandleW(L"ntdll"), "wine_get_version") == nullptr) {
    throw std::runtime_error("The stand-in server is for Wine only.");
  }
  SHDeleteKeyW(HKEY_CLASSES_ROOT, ProgId);
  SHDeleteKeyW(HKEY_CLASSES_ROOT, ClassKey().c_str());
}

RunningClass::RunningClass(Server& server, DWORD context) : factory_(server) {
  if (FAILED(CoRegisterClassObject(ClassId, &factory_, context, REGCLS_MULTIPLEUSE, &cookie_))) {
    throw std::runtime_error("The stand-in server cannot be started.");
  }
}

}  // namespace server
