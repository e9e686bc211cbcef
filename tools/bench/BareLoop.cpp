/*
 * Drives the spreadsheet application through late-bound automation and throws away what it reads.
 * RunBareLoop opens the workbook, takes the extent of its first sheet and hands the rows one by
 * one to ReadRow, which fetches the cells and converts them to text. The member calls go through
 * Invoke, which finds a member by name and then invokes it; a failed call ends the run with an
 * exception. COM must already be initialised on the calling thread.
 */
#include "tools/bench/BareLoop.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

#include "platform/automation/Variant.h"

namespace bench {
namespace {

using platform::Variant;

void Check(HRESULT status) {
  if (FAILED(status)) {
    throw std::runtime_error("An automation call failed.");
  }
}

Variant Invoke(const Variant& object, const wchar_t* member,
               WORD kind = DISPATCH_METHOD | DISPATCH_PROPERTYGET,
               std::span<VARIANT> arguments = {}) {
  IDispatch& target = *object.Raw().pdispVal;
  auto* name = const_cast<wchar_t*>(member);
  DISPID id = DISPID_UNKNOWN;
  Check(target.GetIDsOfNames(IID_NULL, &name, 1, GetThreadLocale(), &id));

  // A property put must pass its new value as an argument named DISPID_PROPERTYPUT; for other
  // kinds the name count is 0 and this is ignored.
  DISPID argumentName = DISPID_PROPERTYPUT;
  const bool named = kind == DISPATCH_PROPERTYPUT;
  DISPPARAMS parameters{arguments.data(), &argumentName, arguments.size(), named ? 1U : 0U};
  EXCEPINFO error{};
  Variant result;
  Check(target.Invoke(id, IID_NULL, 0, kind, &parameters, result.Address(), &error, nullptr));
  return result;
}

Variant InvokeWith(const Variant& object, const wchar_t* member, WORD kind, Variant argument) {
  return Invoke(object, member, kind, {argument.Address(), 1});
}

int CountOf(const Variant& collection) { return Invoke(collection, L"Count").Raw().lVal; }

Variant StartApplication() {
  CLSID classId{};
  Check(CLSIDFromProgID(L"Excel.Application", &classId));
  IDispatch* application = nullptr;
  Check(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                         IID_IDispatch, reinterpret_cast<void**>(&application)));
  return Variant(application);
}

void ReadRow(const Variant& sheet, int row) {
  const int columns = CountOf(Invoke(Invoke(sheet, L"UsedRange"), L"Columns"));
  for (int column = 1; column <= columns; ++column) {
    // Arguments go last first, so Item(row, column) is passed as column, row. The raw copies may
    // outlive their Variants because integers own no memory.
    std::array position{Variant(column).Raw(), Variant(row).Raw()};
    Variant cell = Invoke(Invoke(sheet, L"Cells"), L"Item", DISPATCH_PROPERTYGET, position);
    Variant text;
    Check(VariantChangeTypeEx(text.Address(), cell.Address(), LOCALE_USER_DEFAULT, 0, VT_BSTR));
  }
}

}  // namespace

void RunBareLoop(std::u16string_view fileName, int rowLimit) {
  const Variant application = StartApplication();
  InvokeWith(application, L"AutomationSecurity", DISPATCH_PROPERTYPUT, Variant(3));
  const Variant workbook =
      InvokeWith(Invoke(application, L"Workbooks"), L"Open", DISPATCH_METHOD, Variant(fileName));
  CountOf(Invoke(workbook, L"Sheets"));
  const Variant sheet = InvokeWith(workbook, L"Sheets", DISPATCH_PROPERTYGET, Variant(1));
  const Variant used = Invoke(sheet, L"UsedRange");
  // Row 1 holds the headings, hence the extra one: a limit of 1,000 reads rows 2 to 1,001.
  const int lastRow = std::min(CountOf(Invoke(used, L"Rows")), rowLimit + 1);
  Invoke(used, L"Row");
  Invoke(used, L"Column");
  for (int row = 2; row <= lastRow; ++row) {
    ReadRow(sheet, row);
  }
  Invoke(application, L"Quit", DISPATCH_METHOD);
}

}  // namespace bench
