/*
 * Checks how the text of a cell becomes an element of a record. ConvertField picks tag and
 * conversion by field index, CustomFieldElement writes a custom field, and FrameOpening and
 * FrameClosing stand around them all. ParseCustomFields reads the host's list of custom fields
 * into names and ids. Real locales show the usual results, and FakeLocale shows which settings a
 * conversion takes.
 */
#include <algorithm>
#include <array>

#include "record/Failure.h"
#include "record/ImportU.h"
#include "record/Text.h"
#include "tests/support/FakeLocale.h"
#include "tests/support/Locales.h"
#include "tests/support/Testing.h"

using namespace std::literals;

namespace {

// Every conversion makes something else of this text.
constexpr const char* TellingText = " 30.50";

// The value is what TellingText must become. Left out, it means that the field keeps its text as
// it is, leading blank included.
struct PlainField {
  const char* tag;
  const char* value = TellingText;
};

// The position is the field's index, 0 to 43, so the order must not change. The text is no date,
// which gives the zero date; it is a number other than 0, which makes the yes-or-no fields -1; and
// a rating loses the blank and the last zero.
constexpr std::array<PlainField, 44> PlainFields{{{"num"},
                                                  {"title"},
                                                  {"origtitle"},
                                                  {"aka"},
                                                  {"year"},
                                                  {"mpaa"},
                                                  {"release"},
                                                  {"url"},
                                                  {"imdbrating", "30.5"},
                                                  {"rating", "30.5"},
                                                  {"orating", "30.5"},
                                                  {"orname"},
                                                  {"location"},
                                                  {"tagline"},
                                                  {"description"},
                                                  {"comment"},
                                                  {"dateadded", "1899-12-30"},
                                                  {"rip"},
                                                  {"length", "0"},
                                                  {"translation"},
                                                  {"resolution"},
                                                  {"framerate", "30.5"},
                                                  {"videocodec"},
                                                  {"videobitrate"},
                                                  {"audiocodec"},
                                                  {"audiobitrate"},
                                                  {"size", "3050"},
                                                  {"path"},
                                                  {"type"},
                                                  {"count"},
                                                  {"features"},
                                                  {"code"},
                                                  {"wish", "-1"},
                                                  {"bookmark", "-1"},
                                                  {"genre"},
                                                  {"country"},
                                                  {"category"},
                                                  {"label"},
                                                  {"langs"},
                                                  {"subs"},
                                                  {"studio"},
                                                  {"tags"},
                                                  {"viewed", "-1"},
                                                  {"viewdate", "1899-12-30"}}};

// Content is taken as ASCII and is not escaped, so it must bring no markup characters.
std::u16string Element(const std::string& tag, const std::string& content) {
  return record::FromAscii('<' + tag + '>' + content + "</" + tag + ">\r\n");
}

}  // namespace

TEST_CASE("each of the 49 fields has its tag and its conversion") {
  const auto locale = LocaleOf(Language::English);
  // Runs on through both loops: 0 to 43 for the plain fields, then 44 to 48 for the lists of
  // persons.
  record::CategoryIndex index = 0;
  for (const PlainField& field : PlainFields) {
    CHECK(ConvertField(index++, record::FromAscii(TellingText), *locale) ==
          Element(field.tag, field.value));
  }
  std::string persons;
  // The expected names stand in reverse, because the last name of the text comes first in the
  // element. The text below uses each of the five separators once.
  for (const char* name : {"F", "E", "D", "C", "Bob", "Ann"}) {
    persons.append("<person><name>").append(name).append("</name>\r\n</person>\r\n");
  }
  for (const char* tag : {"directors", "writers", "producers", "composers", "actors"}) {
    CHECK(ConvertField(index++, u"Ann, Bob/C\\D;E|F", *locale) == Element(tag, persons));
  }
}

TEST_CASE("an empty text or an unknown index gives nothing, but blanks are a text") {
  const auto locale = LocaleOf(Language::English);
  for (record::CategoryIndex index = 0; index < 49; ++index) {
    CHECK(ConvertField(index, u"", *locale).empty());
  }
  CHECK(ConvertField(-1, u"x", *locale).empty());
  CHECK(ConvertField(49, u"x", *locale).empty());
  CHECK(record::CustomFieldElement(7, u"").empty());
  CHECK(ConvertField(1, u"   ", *locale) == Element("title", "   "));
  // A list of persons made only of blanks still gives its element, but with no person in it.
  CHECK(ConvertField(48, u"   ", *locale) == Element("actors", ""));
}

TEST_CASE("a record's texts are escaped once and keep every character") {
  const auto locale = LocaleOf(Language::Russian);
  // The Russian locale supplies the decimal comma and the order of day and month. The lone
  // surrogate must come through unchanged, as must letters outside the locale's code page, both in
  // plain text and in names.
  CHECK(record::FrameOpening() + ConvertField(1, u"雨 & \xD800", *locale) +
            ConvertField(9, u"7,50", *locale) + ConvertField(16, u"31.12.2007", *locale) +
            ConvertField(48, u"Tom & Ζωή", *locale) + record::CustomFieldElement(-5, u" <Б> ") +
            record::FrameClosing() ==
        u"<xml><movie><title>雨 &amp; \xD800</title>\r\n"
        u"<rating>7.5</rating>\r\n"
        u"<dateadded>2007-12-31</dateadded>\r\n"
        u"<actors><person><name>Tom &amp; Ζωή</name>\r\n</person>\r\n</actors>\r\n"
        u"<custom><customid>-5</customid>\r\n<value> &lt;Б&gt; </value>\r\n</custom>\r\n"
        u"</movie>\r\n</xml>\r\n"s);
}

TEST_CASE("conversions take the shared separator, the current year and the code page") {
  FakeLocale locale;
  locale.shared.decimalSeparator = ',';
  // 0.125 GB is 0.125 * 1024 = 128, counted in megabytes.
  CHECK(ConvertField(26, u"0,125 GB", locale) == Element("size", "128"));
  // A number other than 0 means yes, and yes is written as -1.
  CHECK(ConvertField(32, u"0,5", locale) == Element("wish", "-1"));
  // One hour and thirty minutes make 90; the seconds and their fraction add nothing here.
  CHECK(ConvertField(18, u"1:30:00,5", locale) == Element("length", "90"));
  CHECK(ConvertField(16, u"1/2", locale) == Element("dateadded", "2025-01-02"));
  try {
    ConvertField(32, u"sí雨", locale);
    // Ends the case if the conversion returns. The handler below does not catch it, as it takes
    // only record::Failure.
    FAIL("no failure");
  } catch (const record::Failure& failure) {
    // The message has gone through the code page, which knows í but turns 雨 into a question mark.
    CHECK(failure.message == u"'sí?' is not a valid boolean value"s);
  }
}

TEST_CASE("the longest texts that a cell can hold are converted") {
  const auto locale = LocaleOf(Language::English);
  // Far beyond the range of a long double, so the number is refused and gives 0.
  const std::u16string nines(32'767, u'9');
  // Low surrogates without their partners, so none of them forms a valid character.
  const std::u16string surrogates(32'767, u'\xDC00');
  for (const std::u16string& text : {nines, surrogates}) {
    CHECK(ConvertField(9, text, *locale) == Element("rating", "0"));
    CHECK(ConvertField(16, text, *locale) == Element("dateadded", "1899-12-30"));
    CHECK(ConvertField(18, text, *locale) == Element("length", "0"));
    CHECK(ConvertField(26, text + u"GB", *locale) == Element("size", "0"));
    // The name must follow the opening tags directly and in full length.
    CHECK(ConvertField(48, text, *locale).find(text) == "<actors><person><name>"sv.size());
  }
}

TEST_CASE("the host's custom field list is decoded up to its end marker") {
  // Written with "|" because a string made from a literal would end at its first U+0000.
  struct Case {
    std::u16string list;  // "|" stands for U+0000
    Texts names;
    record::TIntArray ids;
  };
  const auto locale = LocaleOf(Language::English);
  // Both lists start filled, to show that even a null list empties them.
  Texts names{u"left over"};
  record::TIntArray ids{1};
  CHECK(ParseCustomFields(nullptr, names, ids, *locale) == 0);
  CHECK((names.empty() && ids.empty()));

  // Names and ids take turns. "-$10" is hexadecimal and gives -16. An id that is missing, empty or
  // followed by a blank, as in "42 ", becomes 0. The end marker counts only when it stands alone
  // in the place of a name, so "\bA" and "B\b" are names. The row is a copy, since its list is
  // changed below.
  for (Case row :
       std::initializer_list<Case>{{u"Box|12| Полка |-$10|\b", {u"Box", u" Полка "}, {12, -16}},
                                   {u"\b", {}, {}},
                                   {u"Box|\b", {u"Box"}, {0}},
                                   {u"|\b", {u""}, {0}},
                                   {u"A|||3|\b", {u"A", u""}, {0, 3}},
                                   {u"\bA|42 |B\b|1|\b", {u"\bA", u"B\b"}, {0, 1}}}) {
    CAPTURE(row.list);
    std::ranges::replace(row.list, u'|', u'\0');
    // The names and ids of the row before are still in the lists here, so each call must replace
    // them and not append.
    CHECK(ParseCustomFields(row.list.c_str(), names, ids, *locale) == std::ssize(row.names));
    CHECK(names == row.names);
    CHECK(ids == row.ids);
  }
}
