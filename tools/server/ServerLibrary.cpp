// The stand-in as a library that COM loads into the host's process; regsvr32 registers it.

#include "tools/ModulePath.h"
#include "tools/server/Registration.h"

STDAPI DllGetClassObject(REFCLSID, REFIID wanted, void** result) {
  static server::Server standIn;
  static server::Factory factory(standIn);
  return factory.QueryInterface(wanted, result);
}

STDAPI DllRegisterServer() try {
  server::RegisterLibrary(tools::ModulePath(GetModuleHandleW(L"stand_in.dll")));
  return S_OK;
} catch (const std::exception&) {
  return E_FAIL;
}
