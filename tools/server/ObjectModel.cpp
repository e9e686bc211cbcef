#include <algorithm>
#include <array>
#include <stdexcept>

#include "tools/server/Object.h"

namespace server {
namespace {

using platform::Variant;

// Counted from the first, whereas the caller passes them last first.
const VARIANT& Argument(const DISPPARAMS& parameters, UINT position, VARTYPE type) {
  if (position >= parameters.cArgs) {
    throw std::runtime_error("An argument is missing.");
  }
  // Of two arguments, position 0 is rgvarg[1] and position 1 is rgvarg[0].
  const VARIANT& passed = parameters.rgvarg[parameters.cArgs - 1 - position];
  const VARIANT& value = passed.vt == (VT_BYREF | VT_VARIANT) ? *passed.pvarVal : passed;
  if (value.vt != type) {
    throw std::runtime_error("An argument has the wrong type.");
  }
  return value;
}

struct ToVariant {
  Variant operator()(std::monostate) const { return {}; }
  Variant operator()(const std::u16string& text) const { return Variant(text); }
  Variant operator()(double number) const { return Variant(number); }
  Variant operator()(Date date) const { return Retyped(Variant(date.days), VT_DATE); }
  // VARIANT_TRUE is -1, all bits set, and VT_BOOL reads just the low 16 bits of the integer.
  Variant operator()(bool truth) const { return Retyped(Variant(truth ? -1 : 0), VT_BOOL); }
  Variant operator()(CellError error) const {
    // The number goes into the low 16 bits: 2042 gives 0x800A07FA.
    const int code = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, error.number);
    return Retyped(Variant(code), VT_ERROR);
  }

  static Variant Retyped(Variant value, VARTYPE type) {
    // Changes only the tag, so the stored value must already have the layout of the new type.
    value.Address()->vt = type;
    return value;
  }
};

Variant Child(const Subject& self, std::u16string_view kind) {
  return NewObject({self.server, kind, self.sheet});
}

// Even an empty sheet has a used range of one cell.
Variant Extent(std::size_t size) { return Variant(std::max(static_cast<int>(size), 1)); }

Variant Nothing(const Subject&, const DISPPARAMS&) { return {}; }

Variant Open(const Subject& self, const DISPPARAMS& parameters) {
  const std::u16string_view fileName = platform::TextOf(Argument(parameters, 0, VT_BSTR).bstrVal);
  // A scripted workbook is kept and the file name has no effect; otherwise the file replaces the
  // workbook of an earlier Open.
  if (!self.server.workbookIsScripted) {
    self.server.workbook = ReadCellsFile(CellsFileOf(fileName));
  }
  return Child(self, u"Workbook");
}

Variant Sheets(const Subject& self, const DISPPARAMS& parameters) {
  if (parameters.cArgs == 0) {
    return Child(self, u"Sheets");
  }
  // Positions count from 1. As ulVal is unsigned, 0 wraps to the largest value and at() throws, as
  // it does past the last sheet.
  const Sheet& sheet = self.server.workbook.at(Argument(parameters, 0, VT_I4).ulVal - 1);
  // The table has no member of kind Chart, so lookups on a chart sheet find nothing.
  return NewObject({self.server, sheet.isChart ? u"Chart" : u"Sheet", &sheet});
}

Variant Item(const Subject& self, const DISPPARAMS& parameters) {
  const Sheet& sheet = *self.sheet;
  // Positions before the used range wrap round to ones far behind it.
  const auto row = static_cast<std::size_t>(Argument(parameters, 0, VT_I4).lVal - sheet.firstRow);
  const auto column =
      static_cast<std::size_t>(Argument(parameters, 1, VT_I4).lVal - sheet.firstColumn);
  // The row is tested before it is indexed, and the column against that row's own length, since
  // rows may differ.
  const bool used = row < sheet.rows.size() && column < sheet.rows[row].size();
  return NewObject({self.server, u"Cell", &sheet, used ? &sheet.rows[row][column] : nullptr});
}

Variant Value(const Subject& self, const DISPPARAMS&) {
  return self.cell != nullptr ? std::visit(ToVariant{}, *self.cell) : Variant();
}

Variant ColumnCount(const Subject& self, const DISPPARAMS&) {
  // The first row alone sets the width; longer rows below do not widen it.
  return Extent(self.sheet->rows.empty() ? 0 : self.sheet->rows.front().size());
}

// Kinds must be spelt as in the NewObject and Child calls, and ids follow the order of the
// entries.
constexpr auto Members = std::to_array<Member>({
    {u"Cell", u"Value", Value},  // first, since the default value has the dispatch id 0
    {u"Application", u"AutomationSecurity", Nothing},
    {u"Application", u"Workbooks", [](auto& self, auto&) { return Child(self, u"Workbooks"); }},
    {u"Application", u"Quit", Nothing},
    {u"Workbooks", u"Open", Open},
    {u"Workbook", u"Sheets", Sheets},
    {u"Sheets", u"Count", [](auto& self, auto&) { return Extent(self.server.workbook.size()); }},
    {u"Sheet", u"UsedRange", [](auto& self, auto&) { return Child(self, u"UsedRange"); }},
    {u"Sheet", u"Cells", [](auto& self, auto&) { return Child(self, u"Cells"); }},
    {u"UsedRange", u"Row", [](auto& self, auto&) { return Variant(self.sheet->firstRow); }},
    {u"UsedRange", u"Column", [](auto& self, auto&) { return Variant(self.sheet->firstColumn); }},
    {u"UsedRange", u"Rows", [](auto& self, auto&) { return Child(self, u"Rows"); }},
    {u"UsedRange", u"Columns", [](auto& self, auto&) { return Child(self, u"Columns"); }},
    {u"Rows", u"Count", [](auto& self, auto&) { return Extent(self.sheet->rows.size()); }},
    {u"Columns", u"Count", ColumnCount},
    {u"Cells", u"Item", Item},
});

}  // namespace

std::span<const Member> ObjectModel() { return Members; }

}  // namespace server
