/*
 * Walks a workbook and passes each row's record to the host's callback, with one heap object
 * owning the import and the floating-point guard. Quitting is the final step of the guarded walk,
 * whether the rows run out, the host returns 0 or an exception ends it.
 */
#include "plugin/RecordDelivery.h"

#include <memory>

#include "platform/Paths.h"
#include "platform/edge/FpuGuard.h"
#include "platform/edge/TryFinally.h"
#include "plugin/WorkbookImport.h"

namespace plugin {
namespace {

// All that must be given back, under one owner: the host's exception would skip the destructors
// of separate locals.
struct Delivery {
  Delivery(record::CustomFieldList customFields, const record::Locale& locale)
      : import(customFields, locale) {}

  platform::FpuGuard fpu;
  WorkbookImport import;
};

}  // namespace

void DeliverRecords(const char16_t* fileName, RecordCallback callback,
                    record::CustomFieldList customFields, const record::Locale& locale) {
  if (fileName == nullptr || !platform::SearchFindsFile(fileName)) {
    return;
  }
  auto delivery = std::make_unique<Delivery>(customFields, locale);
  const auto handOver = [&] { return callback(delivery->import.Record().c_str()) != 0; };

  platform::TryFinally(
      [&] {
        delivery->import.Open(fileName);
        // Next comes first, so the host only gets a record that has been filled.
        while (delivery->import.Next() && delivery->fpu.WithHostWord(handOver)) {
        }
      },
      [&] {
        // Taking ownership here destroys the import when this step ends, also if Quit throws.
        const std::unique_ptr<Delivery> ending = std::move(delivery);
        ending->fpu.TakeOver();
        ending->import.Quit();
      });
}

}  // namespace plugin
