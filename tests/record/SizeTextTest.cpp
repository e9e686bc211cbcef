#include "record/SizeText.h"
#include "tests/support/Locales.h"
#include "tests/support/Testing.h"

namespace {

void CheckSizes(Language language, Table<std::string, int> table) {
  CAPTURE(language);
  const auto locale = LocaleOf(language);
  CheckTable([&](const std::string& text) { return ParseSizeMB(text, *locale); }, table);
}

}  // namespace

TEST_CASE("a size becomes whole megabytes, rounded up") {
  CheckSizes(Language::English, {{"700 MB", 700},
                                 {"\t700mb\r\n", 700},
                                 {"700.00 MB", 700},
                                 {"1.25 GB", 1280},
                                 {"1.4 GB", 1434},
                                 {"512 KB", 1},
                                 {"2048 KB", 2},
                                 {"2049 KB", 3},
                                 {"0.0001 KB", 1},
                                 {"1e-4950 KB", 1},
                                 {"2147483647 MB", 2147483647},
                                 {"2097152 GB", 0},
                                 {"1e4932 GB", 0}});
}

TEST_CASE("a size that cannot be read gives its digits") {
  CheckSizes(Language::English, {{"1,234", 1234},
                                 {"1.5", 15},
                                 {"1,234 MB", 1234},
                                 {"-2 GB", 2},
                                 {"0 MB", 0},
                                 {"MB", 0},
                                 {" GB 5", 5},
                                 {"GB 5 GB", 5},
                                 {"1 MB MB", 1},
                                 {"2 MB 1 GB", 21},
                                 {",5 GB", 5},
                                 {"1,5e1 GB", 151}});
}

TEST_CASE("one or two decimals of a size are read with either mark") {
  for (const Language language : {Language::English, Language::German, Language::Russian}) {
    CheckSizes(language, {{"1,5 GB", 1536}, {"1.5 GB", 1536}, {"1,25gb", 1280}, {"1.25gb", 1280}});
  }
  CheckSizes(Language::German, {{"1,234 MB", 2}, {"1.234 MB", 1234}, {"1.5", 15}});
}
