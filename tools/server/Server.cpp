/*
 * Gives COM a class factory whose every new object is an Application tied to the one server.
 */
#include "tools/server/Server.h"

#include "tools/server/Object.h"

namespace server {

STDMETHODIMP Factory::QueryInterface(REFIID wanted, void** result) {
  *result = wanted == IID_IUnknown || wanted == IID_IClassFactory ? this : nullptr;
  return *result != nullptr ? S_OK : E_NOINTERFACE;
}

STDMETHODIMP Factory::CreateInstance(IUnknown*, REFIID wanted, void** result) {
  const platform::Variant application = NewObject({server_, u"Application"});
  // The caller needs its own reference, as the local variant ends here.
  return application.Raw().pdispVal->QueryInterface(wanted, result);
}

}  // namespace server
