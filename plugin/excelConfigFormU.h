#pragma once

#include "platform/window/GlyphButton.h"
#include "platform/window/ListBox.h"
#include "platform/window/ModalWindow.h"
#include "plugin/ColumnMap.h"
#include "record/Arrays.h"

namespace plugin {

// The column-mapping dialog. CatList offers every field at the position of its CategoryIndex, and
// SelList names the fields of the spreadsheet's columns in order. Each of its entries carries its
// CategoryIndex, because a custom field may be named like another field.
class TexcelConfigForm final : public platform::ModalWindow {
 public:
  explicit TexcelConfigForm(HWND owner);

  void AppendCustomFields(const record::TWideArray& names);

  // SelList cannot show a column that is not imported, so the columns behind one close up.
  void SetColumns(const ColumnMap& map);
  ColumnMap Columns() const;

 private:
  void AddBtnClick();
  void DelBtnClick();
  void UpBtnClick();
  void DownBtnClick();

  void AppendColumn(record::CategoryIndex field);
  void MoveColumn(int from, int to);

  // In tab order.
  platform::ListBox CatList;
  platform::ListBox SelList;
  platform::GlyphButton AddBtn;
  platform::GlyphButton DelBtn;
  platform::GlyphButton UpBtn;
  platform::GlyphButton DownBtn;
  platform::Button TntButton1;
  platform::Button TntButton2;
};

}  // namespace plugin
