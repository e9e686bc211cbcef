/*
 * Finds and splits UTF-16 text by the locale's caseless comparison. SplitList asks PosFromText
 * whether a character is among the separators, so both follow one rule of equality.
 */
#include "record/PersonList.h"

#include "record/Text.h"

namespace record {

int PosFromText(std::u16string_view wanted, std::u16string_view text, int start,
                const Locale& locale) {
  if (wanted.empty() || start < 1) {
    return 0;
  }
  // Adding on the left avoids the unsigned wrap that text.size() - wanted.size() would have for a
  // longer `wanted`.
  for (auto at = static_cast<std::size_t>(start - 1); at + wanted.size() <= text.size(); ++at) {
    if (locale.EqualIgnoringCase(text.substr(at, wanted.size()), wanted)) {
      return static_cast<int>(at + 1);
    }
  }
  return 0;
}

int SplitList(std::u16string_view text, TWideArray& parts, std::u16string_view separators,
              const Locale& locale) {
  const auto isSeparator = [&](std::u16string_view unit) {
    return PosFromText(unit, separators, 1, locale) != 0;
  };
  // `text` must not be a view into `parts`, whose strings end here.
  parts.clear();
  std::size_t pieceStart = 0;
  for (std::size_t at = 0; at <= text.size(); ++at) {
    // The end of the text closes the last piece as a separator would: "a, b,,c" cut at "," gives
    // "a", "b" and "c".
    if (at == text.size() || isSeparator(text.substr(at, 1))) {
      const std::u16string_view piece = Trim(text.substr(pieceStart, at - pieceStart));
      if (!piece.empty()) {
        parts.emplace_back(piece);
      }
      pieceStart = at + 1;
    }
  }
  return static_cast<int>(parts.size());
}

}  // namespace record
