#pragma once

#include <cstdint>

#include "platform/automation/AutomationValue.h"
#include "plugin/ColumnMap.h"
#include "record/ImportU.h"

namespace plugin {

// One walk through a workbook, a data row at a time. It owns all that the import holds.
class WorkbookImport {
 public:
  // Reads the column map and starts the spreadsheet application, which Quit must end.
  WorkbookImport(record::CustomFieldList customFields, const record::Locale& locale);

  void Open(std::u16string_view fileName);

  // Makes the record of the next data row; false when the last sheet has none left.
  bool Next();
  const record::MovieRecord& Record() const { return record_; }

  void Quit();

 private:
  void EnterSheet(int number);
  void ReadRow(int row);
  int LastColumnToRead() const;
  std::u16string Fragment(record::CategoryIndex field, const platform::PlainValue& cell) const;

  const record::Locale& locale_;
  char16_t decimalSeparator_;
  record::TIntArray customIds_;
  ColumnMap columnMap_;

  platform::AutomationValue application_;
  platform::AutomationValue workbook_;
  platform::AutomationValue sheet_;

  // Wider than the server's numbers, so that no sum of two of them overflows.
  std::int64_t sheetCount_ = 0;
  std::int64_t nextSheet_ = 1;
  std::int64_t firstUsedColumn_ = 1;
  std::int64_t nextRow_ = 1;
  std::int64_t lastRow_ = 0;

  record::MovieRecord record_;
};

}  // namespace plugin
