/*
 * Builds the XML text of elements piece by piece. BuildElement writes opening part and closing
 * part independently, so a caller can open an element in one call and close it in another; values
 * pass through EscapeXmlText on request, while tags are written as given.
 */
#include "record/XMLParser.h"

#include <algorithm>
#include <array>

namespace record {
namespace {

struct Entity {
  char16_t character;
  std::u16string_view replacement;
};

// Quotation marks can stay as they are, since values go between tags and not into attributes.
constexpr std::array<Entity, 3> EscapeTable{{{u'&', u"&amp;"}, {u'<', u"&lt;"}, {u'>', u"&gt;"}}};

}  // namespace

std::u16string EscapeXmlText(std::u16string_view text) {
  std::u16string escaped;
  escaped.reserve(text.size());
  // One pass over the input keeps the "&" of a replacement from being escaped again: "<" becomes
  // "&lt;", not "&amp;lt;".
  for (const char16_t unit : text) {
    const auto entity = std::ranges::find(EscapeTable, unit, &Entity::character);
    if (entity == EscapeTable.end()) {
      escaped += unit;
    } else {
      escaped += entity->replacement;
    }
  }
  return escaped;
}

std::u16string BuildElement(std::u16string_view Tag, std::u16string_view Value, bool WithValue,
                            bool Close, bool Escape, int Indent) {
  // Without the lower bound a negative indent would turn into a huge unsigned length.
  std::u16string element(static_cast<std::size_t>(std::max(Indent, 0)), u' ');
  element.reserve(element.size() + 2 * Tag.size() + Value.size() + sizeof("<></>\r\n"));
  if (WithValue) {
    element.append(u"<").append(Tag).append(u">");
    if (Escape) {
      element.append(EscapeXmlText(Value));
    } else {
      element.append(Value);
    }
  }
  if (Close) {
    element.append(u"</").append(Tag).append(u">\r\n");
  }
  return element;
}

}  // namespace record
