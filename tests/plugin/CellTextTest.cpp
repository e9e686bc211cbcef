// Runs once each with English, German and Russian as the user's locale.

#include <climits>
#include <limits>
#include <new>

#include "platform/automation/Variant.h"
#include "tests/support/ImportBed.h"

TEST_SUITE_BEGIN("cells");

namespace {

// The value members of a VARIANT share one address, so writing at llVal fills whichever member
// `type` selects. The caller must pass a Content of exactly the type that the tag calls for, since
// nothing checks the pair.
template <class Content>
VARIANT Typed(VARTYPE type, Content content) {
  VARIANT value{};
  value.vt = type;
  new (&value.llVal) Content(content);
  return value;
}

// German and Russian can share one expectation because both write a decimal comma and dates as
// 31.12.2007.
std::u16string ForUser(const char16_t* english, const char16_t* germanAndRussian) {
  return PRIMARYLANGID(GetUserDefaultLangID()) == LANG_ENGLISH ? english : germanAndRussian;
}

}  // namespace

TEST_CASE_FIXTURE(ImportBed, "a value of each kind becomes its text") {
  using Limits = std::numeric_limits<double>;
  const platform::Variant text(u" 雨 ");
  // `half` and `inner` need names of their own because the VT_BYREF rows hold their addresses
  // while the loop runs.
  double half = 0.5;
  VARIANT inner = Typed(VT_I2, short{-2});

  // The integer rows sit at the limits of their types. The VT_R4 row shows 0.1F widened to double
  // and printed with 15 significant digits, and VT_CY counts ten-thousandths, so 12,500 is 1.25.
  for (const auto& row : Table<VARIANT, std::u16string>{
           {Typed(VT_I1, std::int8_t{-128}), u"-128"},
           {Typed(VT_UI1, std::uint8_t{255}), u"255"},
           {Typed(VT_I2, std::int16_t{-32768}), u"-32768"},
           {Typed(VT_UI2, std::uint16_t{65535}), u"65535"},
           {Typed(VT_I4, INT_MIN), u"-2147483648"},
           {Typed(VT_UI4, UINT_MAX), u"4294967295"},
           {Typed(VT_I8, LLONG_MIN), u"-9223372036854775808"},
           {Typed(VT_UI8, ULLONG_MAX), u"18446744073709551615"},
           {Typed(VT_R4, 0.1F), ForUser(u"0.100000001490116", u"0,100000001490116")},
           {Typed(VT_R8, -1.5e-5), ForUser(u"-1.5E-5", u"-1,5E-5")},
           {Typed(VT_R8, -Limits::infinity()), u"-INF"},
           {Typed(VT_R8, Limits::quiet_NaN()), u"NAN"},
           {Typed(VT_CY, 12'500LL), ForUser(u"1.25", u"1,25")},
           {Typed(VT_DATE, 39447.0), ForUser(u"12/31/2007", u"31.12.2007")},
           {Typed(VT_BOOL, VARIANT_TRUE), u"True"},
           {text.Raw(), u" 雨 "},
           {Typed(VT_BYREF | VT_R8, &half), ForUser(u"0.5", u"0,5")},
           {Typed(VT_BYREF | VT_VARIANT, &inner), u"-2"},
           {Typed(VT_BSTR, BSTR{}), u""},
           {VARIANT{}, u""}}) {
    CAPTURE(row.first.vt);
    Answer(u"Cells", u"Item", row.first);
    CHECK(Import() == Returned);
    // An empty text must leave the record without a title fragment, not with an empty one.
    CHECK(records == Texts(2, row.second.empty() ? Record() : TitleRecord(row.second)));
  }
}

TEST_CASE_FIXTURE(ImportBed, "typed cells give the same record under every locale") {
  // Each line gives the field index of one column, in column order: rating, date added, length,
  // wish and viewed date.
  WriteBytes(MappingFile(), "9\r\n16\r\n18\r\n32\r\n43\r\n");
  // 14.5 / 24 is half past two in the afternoon, 870 minutes after midnight. The last date carries
  // half a day, which must not show in the record.
  standIn.workbook = {
      DataSheet({{7.25, server::Date{39447}, 14.5 / 24, true, server::Date{39447.5}}})};
  CHECK(Import() == Returned);
  CHECK(records == Texts{Record(Element(u"rating", u"7.25") + Element(u"dateadded", u"2007-12-31") +
                                Element(u"length", u"870") + Element(u"wish", u"-1") +
                                Element(u"viewdate", u"2007-12-31"))});
}

TEST_CASE_FIXTURE(ImportBed, "the separators are those of the moment of loading") {
  WriteBytes(MappingFile(), "9\r\n");
  standIn.workbook = {DataSheet({{u"7,5"}})};
  const LCID atLoading = GetThreadLocale();
  // 1033 is US English and 1031 is German, so the thread moves to a locale with the other decimal
  // mark after the plug-in has loaded. If Import followed the thread, the two expected ratings
  // would change places.
  SetThreadLocale(atLoading == 1033 ? 1031 : 1033);
  CHECK(Import() == Returned);
  // The thread gets its locale back before the final check, so that tests run later on it are not
  // affected.
  SetThreadLocale(atLoading);
  CHECK(records == Texts{Record(Element(u"rating", ForUser(u"0", u"7.5")))});
}

TEST_CASE_FIXTURE(ImportBed, "a value that cannot become text fails the import, mapped or not") {
  const auto refusal = [](const std::string& kind) {
    return Outcome{"Could not convert variant of type (" + kind + ") into type (OleStr)"};
  };
  // The faulty cell is in the second row and in a column that no field is mapped to, as the
  // absence of "fine" from the record shows. The first row's record has already been handed over
  // when the import fails.
  standIn.workbook = {DataSheet({{u"A", u"fine"}, {u"B", server::CellError{2042}}})};
  CHECK(Import() == refusal("Dispatch"));
  CHECK(records == Texts{TitleRecord(u"A")});

  // Null and error values are supplied directly here, whereas the cell error above is reported as
  // "Dispatch".
  Answer(u"Cells", u"Item", Typed(VT_NULL, 0));
  CHECK(Import() == refusal("Null"));
  Answer(u"Cells", u"Item", Typed(VT_ERROR, 0x800A07FA));
  CHECK(Import() == refusal("Error"));
  // Quit must show up in the call log although the imports ended in failure.
  CHECK(CountCalls("call Application.Quit") == 1);
}

TEST_SUITE_END();
