/*
 * Turns cell values into the markup elements of a movie record. ConvertTypedField is tried first,
 * since it works on the date or number itself; when it gives nothing, ConvertField takes the
 * cell's text, and CustomFieldElement serves the indices behind the standard table. The elements
 * belong between FrameOpening and FrameClosing. ParseCustomFields supplies the names and ids of
 * the custom fields, where position k stands for index 49 + k.
 */
#include "record/ImportU.h"

#include "record/DateText.h"
#include "record/FloatText.h"
#include "record/IntegerText.h"
#include "record/PersonList.h"
#include "record/SizeText.h"
#include "record/Text.h"
#include "record/TimeText.h"
#include "record/XMLParser.h"
#include "record/YesNoText.h"

namespace record {
namespace {

constexpr std::u16string_view PersonSeparators = u",/\\;|";
constexpr std::u16string_view EndOfCustomFields = u"\x0008";

// Must hold before an index is cast for FieldTable, as a negative one would wrap to a huge
// position.
bool IsStandard(CategoryIndex index) { return index >= 0 && index < StandardFieldCount; }

std::u16string PersonListElement(std::u16string_view tag, std::u16string_view text,
                                 const Locale& locale) {
  TWideArray names;
  SplitList(text, names, PersonSeparators, locale);
  std::u16string element = OpeningTag(tag);
  // In reverse order, on purpose: the host may rely on it.
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    element += MarkupElement(u"person", TextElement(u"name", *name));
  }
  element += ClosingTag(tag);
  return element;
}

// ConvertField handles None and Names itself, so the default case meets only YesNo. A new
// conversion needs its own case, or it would be read as a yes or no.
std::string Normalize(Conversion conversion, std::string_view text, const Locale& locale) {
  const LocaleSettings& settings = locale.SharedSettings();
  switch (conversion) {
    case Conversion::Decimal: return NormalizeFloat(text, settings.decimalSeparator);
    case Conversion::Date: return NormalizeDate(text, settings, locale.CurrentYear());
    case Conversion::Minutes: return NormalizeMinutes(text, locale);
    case Conversion::Megabytes: return std::to_string(ParseSizeMB(text, locale));
    default: return NormalizeYesNo(text, locale);
  }
}

std::optional<std::string> NormalizeTyped(Conversion conversion, TypedValue value) {
  if (conversion == Conversion::Date && value.kind == TypedValue::Kind::Date) {
    return DaysToDate(value.number);
  }
  // The spreadsheet application hands a time without a date over as a plain number.
  if (conversion == Conversion::Minutes && value.kind != TypedValue::Kind::Other &&
      value.number > 0 && value.number < 1) {
    // The number is a part of a day, so 0.0625 is an hour and a half. Values such as 0, 1 or 90
    // are left to the text path.
    return TimeToMinutes(value.number);
  }
  return std::nullopt;
}

}  // namespace

std::u16string FrameOpening() { return OpeningTag(u"xml") + OpeningTag(u"movie"); }

std::u16string FrameClosing() { return ClosingTag(u"movie") + ClosingTag(u"xml"); }

std::u16string ConvertField(CategoryIndex index, std::u16string_view text, const Locale& locale) {
  if (text.empty() || !IsStandard(index)) {
    return {};
  }
  const Field& field = FieldTable[static_cast<std::size_t>(index)];
  switch (field.conversion) {
    case Conversion::None: return TextElement(field.tag, text);
    case Conversion::Names: return PersonListElement(field.tag, text, locale);
    default:  // only these pass through the code page, which may lack some of the characters
      return TextElement(field.tag,
                         FromAscii(Normalize(field.conversion, locale.ToCodePage(text), locale)));
  }
}

// Nothing means that the caller should try the cell's text, unlike the empty string of
// ConvertField, which means that there is no element to write.
std::optional<std::u16string> ConvertTypedField(CategoryIndex index, TypedValue value) {
  if (!IsStandard(index)) {
    return std::nullopt;
  }
  const Field& field = FieldTable[static_cast<std::size_t>(index)];
  const std::optional<std::string> text = NormalizeTyped(field.conversion, value);
  return text ? std::optional(TextElement(field.tag, FromAscii(*text))) : std::nullopt;
}

std::u16string CustomFieldElement(std::int32_t id, std::u16string_view text) {
  if (text.empty()) {
    return {};
  }
  return MarkupElement(u"custom",
                       MarkupElement(u"customid", PrintInteger(id)) + TextElement(u"value", text));
}

int ParseCustomFields(CustomFieldList list, TWideArray& names, TIntArray& ids,
                      const Locale& locale) {
  names.clear();
  ids.clear();
  // Names and ids alternate as zero-terminated strings: A, 7, B, 8 and the end mark give the names
  // A and B with the ids 7 and 8. The mark is compared by content, not by address.
  for (bool isName = true; list != nullptr && list != EndOfCustomFields; isName = !isName) {
    const std::u16string_view text = list;
    if (isName) {
      names.emplace_back(text);
      // Keeps both arrays equally long, even if the list ends behind a name; an unreadable id also
      // leaves 0.
      ids.push_back(0);
    } else {
      ids.back() = ReadInteger(locale.ToCodePage(text)).value_or(0);
    }
    list += text.size() + 1;
  }
  return static_cast<int>(names.size());
}

}  // namespace record
