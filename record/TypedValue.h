#pragma once

namespace record {

// A cell's value before it becomes text, as far as dates and times need it.
struct TypedValue {
  enum class Kind { Other, Number, Date };

  Kind kind = Kind::Other;
  double number = 0;  // a date counts days since 1899-12-30; its fraction is the time of day
};

}  // namespace record
