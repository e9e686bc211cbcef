// doctest, and how it prints the types that the tests compare.
#pragma once

#include <doctest/doctest.h>

#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

template <>
struct doctest::StringMaker<std::u16string> {
  static String convert(const std::u16string& text) {
    std::ostringstream out;
    for (const char16_t unit : text) {
      if (unit >= u' ' && unit <= u'~') {
        out << static_cast<char>(unit);
      } else {
        out << "\\u" << std::hex << std::setw(4) << std::setfill('0') << unsigned{unit};
      }
    }
    return ('"' + out.str() + '"').c_str();
  }
};

template <class Item>
struct doctest::StringMaker<std::vector<Item>> {
  static String convert(const std::vector<Item>& items) {
    String text = "{";
    for (const Item& item : items) {
      text += "\n    " + toString(item);
    }
    return text + "}";
  }
};

using Texts = std::vector<std::u16string>;

// The rows of a table test that has one input and one expected result.
template <class Input, class Result>
using Table = std::initializer_list<std::pair<Input, Result>>;

template <class Input, class Result, class Function>
void CheckTable(Function function, Table<Input, Result> table) {
  for (const auto& row : table) {
    INFO("input: ", row.first);
    CHECK(function(row.first) == row.second);
  }
}
