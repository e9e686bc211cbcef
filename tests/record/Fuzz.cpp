// libFuzzer target. The first byte picks the field, the second the locale and whether the rest is
// read as 8-bit text, which finds numbers sooner, or as UTF-16.

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "record/Failure.h"
#include "record/ImportU.h"
#include "tests/support/Locales.h"

namespace {

void Require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

// Whatever the text, a fragment is one element, and the text brings no markup into it.
void CheckField(std::size_t index, std::u16string_view text, const record::Locale& locale) {
  const record::Field& field = record::FieldTable[index];
  try {
    const std::u16string fragment = ConvertField(static_cast<int>(index), text, locale);
    const std::u16string opening = u"<" + std::u16string(field.tag) + u">";
    const std::u16string closing = u"</" + std::u16string(field.tag) + u">\r\n";
    Require(text.empty() || (fragment.starts_with(opening) && fragment.ends_with(closing)));
    Require(text.empty() || field.conversion == record::Conversion::Names ||
            fragment.find_first_of(u"<>", opening.size()) == fragment.size() - closing.size());
  } catch (const record::Failure&) {
    Require(field.conversion == record::Conversion::YesNo);
  }
}

void CheckCustomFields(std::u16string list, const record::Locale& locale) {
  list.append({u'\0', u'\b'});
  record::TWideArray names;
  record::TIntArray ids;
  const int count = ParseCustomFields(list.c_str(), names, ids, locale);
  Require(count == std::ssize(names) && count == std::ssize(ids));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) {
    return 0;
  }
  const auto locale = LocaleOf((data[1] & 1) != 0 ? Language::German : Language::English);
  std::u16string text(data + 2, data + size);
  if ((data[1] & 2) != 0) {
    text.resize(text.size() / 2);
    std::memcpy(text.data(), data + 2, 2 * text.size());
  }
  CheckField(data[0] % record::FieldTable.size(), text, *locale);
  CheckCustomFields(text, *locale);
  return 0;
}
