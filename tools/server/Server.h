// A stand-in for the spreadsheet application's automation server, with just the members that an
// import needs.
#pragma once

#include <functional>
#include <optional>

#include "tools/server/Request.h"
#include "tools/server/Workbook.h"

namespace server {

// What all objects of one server share. It must outlive them.
struct Server {
  // Open reads this from the cells file, unless a test has scripted it.
  Workbook workbook;
  bool workbookIsScripted = false;

  // Sees every request first. When it gives a status, that is the answer.
  std::function<std::optional<HRESULT>(const Request&)> intercept;

  int liveObjects = 0;
};

// Makes the application objects of one server. It lives as long as its owner wants, uncounted.
class Factory final : public IClassFactory {
 public:
  explicit Factory(Server& server) : server_(server) {}

  STDMETHODIMP QueryInterface(REFIID wanted, void** result) override;
  STDMETHODIMP_(ULONG) AddRef() override { return 2; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }
  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID wanted, void** result) override;
  STDMETHODIMP LockServer(BOOL) override { return S_OK; }

 private:
  Server& server_;
};

}  // namespace server
