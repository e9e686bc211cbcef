#include "plugin/ColumnMapEditing.h"

#include <memory>

#include "platform/edge/TryFinally.h"
#include "plugin/excelConfigFormU.h"

namespace plugin {
namespace {

std::unique_ptr<TexcelConfigForm> CreateFilledForm(HWND owner, record::CustomFieldList customFields,
                                                   const record::Locale& locale) {
  record::TWideArray names;
  record::TIntArray ids;
  const ColumnMap map = LoadColumnMap(ParseCustomFields(customFields, names, ids, locale));
  auto form = std::make_unique<TexcelConfigForm>(owner);
  form->AppendCustomFields(names);
  form->SetColumns(map);
  return form;
}

}  // namespace

// The dialog's message loop also runs the host's window procedures. They may raise, hence
// TryFinally. They also expect the host's x87 word, which can stay: the dialog uses no floats.
bool EditColumnMap(HWND owner, record::CustomFieldList customFields, const record::Locale& locale) {
  auto form = CreateFilledForm(owner, customFields, locale);
  bool saved = false;
  platform::TryFinally(
      [&] {
        if (form->ShowModal() == platform::ModalResult::Ok) {
          WriteConfig(form->Columns());
          saved = true;
        }
      },
      [&] { form.reset(); });
  return saved;
}

}  // namespace plugin
