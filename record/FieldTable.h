#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace record {

// Names a field: a position in FieldTable, or StandardFieldCount + k for the host's custom field k.
// Any other value names none.
using CategoryIndex = std::int32_t;

constexpr CategoryIndex StandardFieldCount = 49;

enum class Conversion { None, Decimal, Date, Minutes, Megabytes, YesNo, Names };

struct Field {
  std::u16string_view label;  // in the dialog
  std::u16string_view tag;    // in the record
  Conversion conversion = Conversion::None;
};

// Mapping files store positions in this table, so its order is fixed. The trailing spaces of four
// labels are part of them: they keep those labels apart from custom fields of the same name.
inline constexpr std::array<Field, StandardFieldCount> FieldTable{{
    {u"ID", u"num"},
    {u"Title", u"title"},
    {u"Original title", u"origtitle"},
    {u"Aka", u"aka"},
    {u"Year", u"year"},
    {u"MPAA", u"mpaa"},
    {u"Release", u"release"},
    {u"URL", u"url"},
    {u"IMDB Rating", u"imdbrating", Conversion::Decimal},
    {u"Rating", u"rating", Conversion::Decimal},
    {u"Other Rating", u"orating", Conversion::Decimal},
    {u"Other Rating Name", u"orname"},
    {u"Location", u"location"},
    {u"Tagline", u"tagline"},
    {u"Description", u"description"},
    {u"Comment", u"comment"},
    {u"Date Added", u"dateadded", Conversion::Date},
    {u"Quality     ", u"rip"},
    {u"Length     ", u"length", Conversion::Minutes},
    {u"Translation", u"translation"},
    {u"Resolution", u"resolution"},
    {u"Frame Rate", u"framerate", Conversion::Decimal},
    {u"Video Codec", u"videocodec"},
    {u"Video Bitrate", u"videobitrate"},
    {u"Audio Codec", u"audiocodec"},
    {u"Audio Bitrate", u"audiobitrate"},
    {u"Size         ", u"size", Conversion::Megabytes},
    {u"Path        ", u"path"},
    {u"Media Type", u"type"},
    {u"Media Count", u"count"},
    {u"Features", u"features"},
    {u"Barcode", u"code"},
    {u"Wish", u"wish", Conversion::YesNo},
    {u"Bookmark", u"bookmark", Conversion::YesNo},
    {u"Genres", u"genre"},
    {u"Countries", u"country"},
    {u"Category", u"category"},
    {u"Labels", u"label"},
    {u"Languages", u"langs"},
    {u"Subtitles", u"subs"},
    {u"Studios", u"studio"},
    {u"Tags", u"tags"},
    {u"Viewed", u"viewed", Conversion::YesNo},
    {u"Viewed Date", u"viewdate", Conversion::Date},
    {u"Directors", u"directors", Conversion::Names},
    {u"Writers", u"writers", Conversion::Names},
    {u"Producers", u"producers", Conversion::Names},
    {u"Composers", u"composers", Conversion::Names},
    {u"Actors", u"actors", Conversion::Names},
}};

}  // namespace record
