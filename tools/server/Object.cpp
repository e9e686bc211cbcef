/*
 * Implements the server's automation objects with one class, whatever their kind. A caller asks
 * GetIDsOfNames for a member, gets its position in the object model as the id, and passes that to
 * Invoke, which runs the member's answer function. In both steps the server's intercept hook, if
 * set, sees the request first and can settle it. Objects delete themselves on their last Release
 * and keep the server's count of live objects.
 */
#include "tools/server/Object.h"

#include <algorithm>
#include <utility>

#include "record/Text.h"

namespace server {
namespace {

constexpr auto ApplicationError = static_cast<SCODE>(0x800A03EC);

class Object final : public IDispatch {
 public:
  explicit Object(const Subject& subject) : subject_(subject) { ++subject_.server.liveObjects; }

  STDMETHODIMP QueryInterface(REFIID wanted, void** result) override {
    if (wanted != IID_IUnknown && wanted != IID_IDispatch) {
      *result = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    *result = this;
    return S_OK;
  }

  STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }

  STDMETHODIMP_(ULONG) Release() override {
    const ULONG left = --references_;
    if (left == 0) {
      // Has to precede the delete, because the reference to the server is part of this object.
      --subject_.server.liveObjects;
      delete this;
    }
    return left;
  }

  STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }

  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID locale, DISPID* ids) override {
    const std::u16string_view name = platform::AsUtf16(names[0]);
    if (const auto status = Intercept({subject_.kind, name, locale})) {
      return *status;
    }
    const auto model = ObjectModel();
    const auto member = std::ranges::find_if(model, [&](const Member& candidate) {
      // The kind must match too: Count is listed for Sheets, Rows and Columns, each time with its
      // own id.
      return candidate.name == name && candidate.kind == subject_.kind;
    });
    ids[0] = member != model.end() ? member - model.begin() : DISPID_UNKNOWN;
    return member != model.end() ? S_OK : DISP_E_UNKNOWNNAME;
  }

  STDMETHODIMP Invoke(DISPID id, REFIID, LCID locale, WORD flags, DISPPARAMS* parameters,
                      VARIANT* result, EXCEPINFO* error, UINT*) override {
    // A negative id, such as DISPID_UNKNOWN, becomes a huge position and fails the range test.
    const auto position = static_cast<std::size_t>(id);
    if (position >= ObjectModel().size() || ObjectModel()[position].kind != subject_.kind) {
      return DISP_E_MEMBERNOTFOUND;
    }
    const Member& member = ObjectModel()[position];
    const Request request{member.kind, member.name, locale, flags, parameters, result, error};
    const auto status = Intercept(request);
    return status ? *status : Answer(member, request);
  }

 private:
  std::optional<HRESULT> Intercept(const Request& request) const {
    return subject_.server.intercept ? subject_.server.intercept(request) : std::nullopt;
  }

  HRESULT Answer(const Member& member, const Request& request) const try {
    platform::Variant answer = member.answer(subject_, *request.parameters);
    // The exchange leaves the answer empty, so its destructor cannot free what the caller now
    // owns.
    if (request.result != nullptr) {
      *request.result = std::exchange(*answer.Address(), {});
    }
    return S_OK;
  } catch (const std::exception& failure) {
    return ReportError(request, record::FromAscii(failure.what()), ApplicationError);
  }

  // May point into the server's workbook, which must not be replaced while objects for its sheets
  // or cells are in use.
  Subject subject_;
  ULONG references_ = 1;
};

}  // namespace

platform::Variant NewObject(const Subject& subject) {
  return platform::Variant(new Object(subject));
}

}  // namespace server
