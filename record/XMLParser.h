#pragma once

#include <string>
#include <string_view>

namespace record {

// The text with "&", "<" and ">" replaced by their entities, and nothing else changed.
std::u16string EscapeXmlText(std::u16string_view text);

// `Indent` spaces; with `WithValue`, the opening tag and the value (escaped if `Escape`); with
// `Close`, the closing tag and CR LF. All markup of a record comes from here.
std::u16string BuildElement(std::u16string_view Tag, std::u16string_view Value, bool WithValue,
                            bool Close, bool Escape, int Indent);

// The forms of BuildElement that a record is made of.

inline std::u16string TextElement(std::u16string_view tag, std::u16string_view text) {
  return BuildElement(tag, text, /*WithValue=*/true, /*Close=*/true, /*Escape=*/true, 0);
}

inline std::u16string MarkupElement(std::u16string_view tag, std::u16string_view markup) {
  return BuildElement(tag, markup, /*WithValue=*/true, /*Close=*/true, /*Escape=*/false, 0);
}

inline std::u16string OpeningTag(std::u16string_view tag) {
  return BuildElement(tag, {}, /*WithValue=*/true, /*Close=*/false, /*Escape=*/true, 0);
}

inline std::u16string ClosingTag(std::u16string_view tag) {
  return BuildElement(tag, {}, /*WithValue=*/false, /*Close=*/true, /*Escape=*/true, 0);
}

}  // namespace record
