#include "record/PersonList.h"
#include "tests/support/FakeLocale.h"
#include "tests/support/Locales.h"
#include "tests/support/Testing.h"

namespace {

Texts Split(std::u16string_view text, std::u16string_view separators) {
  Texts parts{u"left over"};
  const int count = record::SplitList(text, parts, separators, *LocaleOf(Language::English));
  CHECK(count == std::ssize(parts));
  return parts;
}

}  // namespace

TEST_CASE("a list is cut into trimmed parts, without the empty ones") {
  CheckTable<std::u16string, Texts>(
      [](const std::u16string& text) { return Split(text, u",/\\;|"); },
      {{u"A/B\\C|D,E;F", {u"A", u"B", u"C", u"D", u"E", u"F"}},
       {u";A; ;;B;", {u"A", u"B"}},
       {u"\tAnn\nOne\r\n", {u"Ann\nOne"}},
       {u"\u00A0O'Neil-Øst\u3000, 🎬\x01\xD800", {u"\u00A0O'Neil-Øst\u3000", u"🎬\x01\xD800"}},
       {u" , ; ", {}},
       {u"", {}}});
  CHECK(Split(u" a,b ", u"") == Texts{u"a,b"});
  CHECK(Split(u"1x2X3", u"x") == Texts{u"1", u"2", u"3"});
}

TEST_CASE("splitting compares each character with each separator at most once") {
  const FakeLocale locale;
  std::u16string text;
  for (int name = 0; name < 1000; ++name) {
    text += u"A;";
  }
  Texts parts;
  CHECK(SplitList(text, parts, u",/;", locale) == 1000);
  CHECK(locale.comparisons <= 3 * text.size());
}

TEST_CASE("PosFromText counts from 1 and ignores case") {
  const auto locale = LocaleOf(Language::English);
  CheckTable<int, int>([&](int start) { return PosFromText(u"bc", u"ABCBC", start, *locale); },
                       {{1, 2}, {2, 2}, {3, 4}, {4, 4}, {5, 0}, {0, 0}, {-1, 0}, {2147483647, 0}});
  CHECK(PosFromText(u"", u"ABC", 1, *locale) == 0);
}
