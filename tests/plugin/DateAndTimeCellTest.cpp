// Runs under the locales of CellTextTest and under Slovak, whose date separator is ". ".

#include <array>
#include <cmath>
#include <limits>

#include "platform/automation/Variant.h"
#include "record/Text.h"
#include "tests/support/ImportBed.h"

TEST_SUITE_BEGIN("dates");

namespace {

using server::Date;

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double Minute = 1.0 / (24 * 60);
constexpr const char16_t* DayZero = u"1899-12-30";

// Keeps a short date format of the user's own in force while it lives.
class ScopedDateFormat {
 public:
  explicit ScopedDateFormat(const char* format) {
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, before_.data(), std::ssize(before_));
    REQUIRE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, format));
  }
  ScopedDateFormat(const ScopedDateFormat&) = delete;
  ScopedDateFormat& operator=(const ScopedDateFormat&) = delete;
  ~ScopedDateFormat() { SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, before_.data()); }

 private:
  std::array<char, 80> before_{};
};

// Imports each cell under the field with this index and tag, and checks the element's text.
void CheckCells(int field, const std::u16string& tag, Table<server::Cell, std::u16string> table) {
  ImportBed bed;
  WriteBytes(MappingFile(), std::to_string(field));
  for (const auto& row : table) {
    INFO(tag, ", case ", &row - table.begin() + 1);
    bed.standIn.workbook = {DataSheet({{row.first}})};
    CHECK(bed.Import() == Returned);
    CHECK(bed.records == Texts{Record(Element(tag, row.second))});
    CHECK(bed.CountCalls("get Cell.Value") == 1);
  }
}

// What OLE Automation prints for a cell that holds this value.
std::u16string SystemText(double number, VARTYPE type) {
  platform::Variant value(number);
  value.Address()->vt = type;
  VariantChangeTypeEx(value.Address(), value.Address(), LOCALE_USER_DEFAULT, 0, VT_BSTR);
  REQUIRE(value.Raw().vt == VT_BSTR);
  return std::u16string(platform::TextOf(value.Raw().bstrVal));
}

}  // namespace

TEST_CASE("a date cell gives its own day, however the user writes dates") {
  std::optional<ScopedDateFormat> format;
  SUBCASE("as the locale does") {}
  SUBCASE("with the month's name") { format.emplace("dd-MMM-yy"); }
  SUBCASE("without the century") { format.emplace("M/d/yy"); }

  for (const auto& [field, tag] :
       Table<int, std::u16string>{{16, u"dateadded"}, {43, u"viewdate"}}) {
    CheckCells(field, tag,
               {{Date{39447}, u"2007-12-31"},
                {Date{21613}, u"1959-03-04"},
                {Date{39448 - 15 * Minute}, u"2007-12-31"},
                {Date{std::nextafter(39448.0, 0.0)}, u"2007-12-31"},
                {Date{-1.75}, u"1899-12-29"},  // the time counts forward from a negative day too
                {Date{-657434.5}, u"0100-01-01"},
                {Date{std::nextafter(2958466.0, 0.0)}, u"9999-12-31"}});
  }
}

TEST_CASE("a time cell under Length gives its minutes") {
  CheckCells(18, u"length",
             {{116 * Minute, u"116"},
              {Date{116 * Minute}, u"116"},
              {0.5, u"720"},
              {1 - Minute / 60, u"1439"},
              {std::nextafter(1.0, 0.0), u"0"}});  // midnight, to the nearest millisecond
}

TEST_CASE_FIXTURE(ImportBed, "no minute of the day is lost to rounding") {
  WriteBytes(MappingFile(), "18\r\n");
  std::vector<server::Row> rows;
  Texts expected;
  for (int minutes = 1; minutes < 24 * 60; ++minutes) {
    rows.push_back({minutes / (24.0 * 60)});
    expected.push_back(Record(Element(u"length", record::PrintInteger(minutes))));
  }
  standIn.workbook = {DataSheet(rows)};
  CHECK(Import() == Returned);
  CHECK(records == expected);
}

TEST_CASE_FIXTURE(ImportBed, "a time counts also by reference, and without a cell object") {
  WriteBytes(MappingFile(), "18\r\n");
  double time = 116 * Minute;
  VARIANT reference{};
  reference.vt = VT_BYREF | VT_R8;
  reference.pdblVal = &time;
  for (const auto& [object, member] :
       Table<std::u16string, std::u16string>{{u"Cells", u"Item"}, {u"Cell", u"Value"}}) {
    Answer(object, member, reference);
    CHECK(Import() == Returned);
    CHECK(records == Texts(2, Record(Element(u"length", u"116"))));
  }
}

TEST_CASE("any other cell is read as its text") {
  CheckCells(18, u"length",
             {{0.0, u"0"},
              {1.0, u"60"},
              {2.0, u"120"},
              {1.5, u"0"},
              {-0.25, u"0"},
              {Infinity, u"0"},
              {NotANumber, u"0"},
              {Date{39447.5}, u"0"},
              {Date{NotANumber}, u"0"},
              {u"0.0625", u"0"},
              {u"1:56", u"116"}});
  CheckCells(16, u"dateadded",
             {{39447.0, DayZero}, {Date{NotANumber}, DayZero}, {u"31.12.2007 10:00", DayZero}});
  CheckCells(1, u"title",
             {{Date{39447.5}, SystemText(39447.5, VT_DATE)},
              {Date{0.5}, SystemText(0.5, VT_DATE)},
              {1e-5, SystemText(1e-5, VT_R8)},
              {true, u"-1"}});
}

TEST_SUITE_END();
