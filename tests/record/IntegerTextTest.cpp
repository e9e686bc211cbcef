#include <climits>

#include "record/IntegerText.h"
#include "tests/support/Testing.h"

TEST_CASE("an integer text is decimal or hexadecimal and fits 32 bits") {
  CheckTable<std::string, int>(record::ReadInteger, {{"42", 42},
                                                     {"  42", 42},
                                                     {"+7", 7},
                                                     {"-3", -3},
                                                     {"007", 7},
                                                     {"0", 0},
                                                     {"$1F", 31},
                                                     {"0x1f", 31},
                                                     {"0X1f", 31},
                                                     {"x10", 16},
                                                     {"X10", 16},
                                                     {"-$10", -16},
                                                     {"2147483647", INT_MAX},
                                                     {"-2147483648", INT_MIN},
                                                     {"$FFFFFFFF", -1},
                                                     {"$00FFFFFFFF", -1},
                                                     {"-$80000000", INT_MIN}});

  for (const std::string text : {"", " ", "-", "$", "0x", "42 ", "\t42", "- 1", "+-1", "--1", "$-1",
                                 "12abc", "1.5", "2147483648", "-2147483649", "$100000000"}) {
    CAPTURE(text);
    CHECK_FALSE(record::ReadInteger(text));
  }
}

TEST_CASE("DigitsToInt drops all but the digits") {
  CheckTable<std::string, int>(record::DigitsToInt, {{"1,234", 1234},
                                                     {"-5", 5},
                                                     {"0x10", 10},
                                                     {"abc", 0},
                                                     {"000000000000012", 12},
                                                     {"2147483647", INT_MAX},
                                                     {"2147483648", 0},
                                                     {"99999999999", 0}});
}
