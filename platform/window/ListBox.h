#pragma once

#include <cstdint>
#include <string>

#include "platform/window/Control.h"

namespace platform {

// An unsorted list of UTF-16 texts, at most one of them selected. Each entry carries a number.
// Indexes count from 0, and -1 stands for none. A list that cannot grow throws a Failure.
class ListBox final : public Control {
 public:
  ListBox(const ModalWindow& parent, const Bounds& bounds, int rowHeight);

  int Count() const;
  std::u16string Text(int index) const;
  std::int32_t Data(int index) const;
  // The first entry whose whole text is this one, ignoring case.
  int Find(const std::u16string& text) const;

  int SelectedIndex() const;
  void Select(int index);

  void Append(const std::u16string& text, std::int32_t data = 0);
  void Remove(int index);
  // Afterwards the entry stands at `to`. The selection does not follow it.
  void Move(int from, int to);
  void Clear();

 private:
  void Add(UINT message, int index, const std::u16string& text, std::int32_t data);
};

}  // namespace platform
