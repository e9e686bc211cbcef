#include "plugin/WorkbookImport.h"

#include <algorithm>
#include <climits>

namespace plugin {
namespace {

constexpr int MacrosDisabled = 3;
constexpr int FirstDataRow = 2;  // row 1 holds the headings

// A server may give its count as any kind of value. It is the last index, one less, that is rounded
// and must fit 32 bits.
std::int64_t CountOf(const platform::AutomationValue& collection) {
  return std::int64_t{collection.Get(u"Count").Minus(1).ToInt()} + 1;
}

char16_t DecimalSeparatorOf(const record::Locale& locale) {
  return locale.FromCodePage({&locale.SharedSettings().decimalSeparator, 1})[0];
}

}  // namespace

WorkbookImport::WorkbookImport(record::CustomFieldList customFields, const record::Locale& locale)
    : locale_(locale), decimalSeparator_(DecimalSeparatorOf(locale)) {
  record::TWideArray customNames;
  columnMap_ = LoadColumnMap(ParseCustomFields(customFields, customNames, customIds_, locale));
  application_ = platform::AutomationValue::Create(u"Excel.Application");
}

void WorkbookImport::Open(std::u16string_view fileName) {
  // Started through automation, the application would run the workbook's macros without asking.
  application_.PutIfPresent(u"AutomationSecurity", MacrosDisabled);
  workbook_ = application_.Get(u"Workbooks").Call(u"Open", fileName);
  sheetCount_ = CountOf(workbook_.Get(u"Sheets"));
}

bool WorkbookImport::Next() {
  while (nextRow_ > lastRow_) {
    if (nextSheet_ > sheetCount_) {
      return false;
    }
    EnterSheet(static_cast<int>(nextSheet_++));
  }
  ReadRow(static_cast<int>(nextRow_++));
  return true;
}

void WorkbookImport::Quit() { application_.Call(u"Quit"); }

// Cells are addressed from A1, but the used range, whose size we are told, may begin anywhere.
void WorkbookImport::EnterSheet(int number) {
  sheet_ = workbook_.Get(u"Sheets", number);
  const platform::AutomationValue used = sheet_.Get(u"UsedRange");
  const std::int64_t rowCount = CountOf(used.Get(u"Rows"));
  const int firstUsedRow = used.Get(u"Row").ToInt();
  firstUsedColumn_ = used.Get(u"Column").ToInt();
  nextRow_ = std::max(firstUsedRow, FirstDataRow);
  lastRow_ = std::min<std::int64_t>(firstUsedRow + rowCount - 1, INT_MAX);
}

void WorkbookImport::ReadRow(int row) {
  record_ = record::FrameOpening();
  const int lastColumn = LastColumnToRead();
  for (int column = 1; column <= lastColumn; ++column) {
    const platform::PlainValue cell = sheet_.Get(u"Cells").Get(u"Item", row, column).ToPlain();
    record_ += Fragment(columnMap_[static_cast<std::size_t>(column - 1)], cell);
  }
  record_ += record::FrameClosing();
}

int WorkbookImport::LastColumnToRead() const {
  const std::int64_t columnCount = CountOf(sheet_.Get(u"UsedRange").Get(u"Columns"));
  const std::int64_t lastUsed = columnCount < 1 ? 0 : firstUsedColumn_ + columnCount - 1;
  return static_cast<int>(std::clamp<std::int64_t>(lastUsed, 0, std::ssize(columnMap_)));
}

std::u16string WorkbookImport::Fragment(record::CategoryIndex field,
                                        const platform::PlainValue& cell) const {
  // A date or a time may not survive being printed under the user's locale and read back.
  if (const auto fragment = record::ConvertTypedField(field, cell.Typed())) {
    return *fragment;
  }
  std::u16string text = cell.ToText(decimalSeparator_);
  std::erase(text, u'\0');  // it would end the zero-terminated record in mid-element
  if (field < record::StandardFieldCount) {
    return record::ConvertField(field, text, locale_);  // which gives nothing for a negative one
  }
  const auto custom = static_cast<std::size_t>(field - record::StandardFieldCount);
  return custom < customIds_.size() ? record::CustomFieldElement(customIds_[custom], text) : u"";
}

}  // namespace plugin
