/*
 * Lets the user build the ordered list of fields that stands for the spreadsheet's columns. A
 * caller adds the custom fields first and sets the columns afterwards, since SetColumns drops an
 * index that CatList does not hold yet; Columns then reads the result back. The arrow buttons
 * change SelList alone, and OK and Cancel merely end the dialog, so nothing is stored here.
 */
#include "plugin/excelConfigFormU.h"

#include "plugin/ArrowGlyph.h"

namespace plugin {
namespace {

using platform::ModalResult;

constexpr int TextHeight = 13;

constexpr platform::WindowDesign excelConfigForm{
    .className = u"TexcelConfigForm",
    .caption = u"MS Excel Import...",
    .client = {392, 360},
    .font = {.face = u"Tahoma", .characterHeight = 11, .textHeight = TextHeight},
};

}  // namespace

TexcelConfigForm::TexcelConfigForm(HWND owner)
    : ModalWindow(excelConfigForm, owner),
      CatList(*this, {8, 8, 155, 306}, TextHeight),
      SelList(*this, {200, 8, 155, 306}, TextHeight),
      AddBtn(*this, {169, 8, 25, 25}, ArrowGlyph(Direction::Right), [this] { AddBtnClick(); }),
      DelBtn(*this, {169, 39, 25, 25}, ArrowGlyph(Direction::Left), [this] { DelBtnClick(); }),
      UpBtn(*this, {361, 8, 25, 25}, ArrowGlyph(Direction::Up), [this] { UpBtnClick(); }),
      DownBtn(*this, {361, 39, 25, 25}, ArrowGlyph(Direction::Down), [this] { DownBtnClick(); }),
      TntButton1(*this, {228, 327, 75, 25}, u"&OK", [this] { EndModal(ModalResult::Ok); }),
      TntButton2(*this, {309, 327, 75, 25}, u"&Cancel", [this] { EndModal(ModalResult::Cancel); }) {
  for (const record::Field& field : record::FieldTable) {
    CatList.Append(std::u16string(field.label));
  }
}

// Custom field k lands at position 49 + k if this runs once on a new form; a second call would
// append names at positions that stand for no field.
void TexcelConfigForm::AppendCustomFields(const record::TWideArray& names) {
  for (const std::u16string& name : names) {
    CatList.Append(name);
  }
}

void TexcelConfigForm::SetColumns(const ColumnMap& map) {
  SelList.Clear();
  for (const record::CategoryIndex field : map) {
    // With two custom fields CatList holds 51 entries, so 50 passes, while 51 and negative values
    // are dropped.
    if (field >= 0 && field < CatList.Count()) {
      AppendColumn(field);
    }
  }
}

ColumnMap TexcelConfigForm::Columns() const {
  ColumnMap map;
  const int count = SelList.Count();
  for (int column = 0; column < count; ++column) {
    map.push_back(SelList.Data(column));
  }
  return map;
}

void TexcelConfigForm::AddBtnClick() {
  const record::CategoryIndex field = CatList.SelectedIndex();
  if (field < 0) {
    return;
  }
  // The last index is 48 without custom fields, and 50 with two of them.
  const bool mayRepeat = field == CatList.Count() - 1;  // on purpose, for the last field alone
  if (mayRepeat || SelList.Find(CatList.Text(field)) < 0) {
    AppendColumn(field);
  }
}

void TexcelConfigForm::DelBtnClick() {
  if (const int column = SelList.SelectedIndex(); column >= 0) {
    SelList.Remove(column);
  }
}

void TexcelConfigForm::UpBtnClick() {
  // Column 0 is at the top already, and a negative index means that nothing is selected.
  if (const int column = SelList.SelectedIndex(); column >= 1) {
    MoveColumn(column, column - 1);
  }
}

void TexcelConfigForm::DownBtnClick() {
  if (const int column = SelList.SelectedIndex(); column >= 0 && column < SelList.Count() - 1) {
    MoveColumn(column, column + 1);
  }
}

void TexcelConfigForm::AppendColumn(record::CategoryIndex field) {
  SelList.Append(CatList.Text(field), field);
}

void TexcelConfigForm::MoveColumn(int from, int to) {
  SelList.Move(from, to);
  // The selection follows the entry, so repeated clicks carry the same column further.
  SelList.Select(to);
}

}  // namespace plugin
