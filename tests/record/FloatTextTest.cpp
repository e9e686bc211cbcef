/*
 * Checks the way from a decimal text to a number and back. ReadDecimal gives a long double or
 * refuses the text, FloatToStrDot prints one with a point, and NormalizeFloat joins the two and
 * gives "0" for what cannot be read. The limits expected here are those of the 80-bit long double.
 */
#include <limits>

#include "record/DecimalReader.h"
#include "record/FloatText.h"
#include "tests/support/Testing.h"

using Limits = std::numeric_limits<long double>;

TEST_CASE("a number is printed in at most 15 digits") {
  // Plain notation ends where 15 digits no longer reach: 1e15 is printed with an exponent, and so
  // is 0.00001, while 0.0001 is not. 999999999999999.5 is rounded first and so becomes 1E15. The
  // smallest denormal prints as 0, without its sign.
  CheckTable<long double, std::string>(record::FloatToStrDot,
                                       {{7.5L, "7.5"},
                                        {100, "100"},
                                        {1.0L / 3, "0.333333333333333"},
                                        {2.0L / 3, "0.666666666666667"},
                                        {0.0001L, "0.0001"},
                                        {0.00001L, "1E-5"},
                                        {-0.000015L, "-1.5E-5"},
                                        {123456789012345.0L, "123456789012345"},
                                        {1e15L, "1E15"},
                                        {1234567890123456.0L, "1.23456789012346E15"},
                                        {999999999999999.5L, "1E15"},
                                        {0.1F, "0.100000001490116"},
                                        {-0.0L, "0"},
                                        {-Limits::denorm_min(), "0"},
                                        {Limits::min(), "3.36210314311209E-4932"},
                                        {Limits::max(), "1.18973149535723E4932"},
                                        {Limits::infinity(), "INF"},
                                        {-Limits::infinity(), "-INF"},
                                        {Limits::quiet_NaN(), "NAN"}});
}

TEST_CASE("printing rounds to 18 digits before it rounds to 15") {
  // At 18 digits this is 1.00000000000000500, whose 5 then rounds up at 15 digits. The next number
  // becomes 1.00000000000000499 and rounds down. A single rounding would give 1 for both.
  CHECK(record::FloatToStrDot(1.000000000000004997L) == "1.00000000000001");
  CHECK(record::FloatToStrDot(1.000000000000004993L) == "1");
}

TEST_CASE("a decimal text is read by strict rules, and its zeros cause no rounding") {
  // More zeros than the largest exponent allowed, so counting them carelessly would make the
  // number overflow or vanish.
  const std::string zeros(6000, '0');
  // An exponent without digits is ignored, and a lone point is 0. 1e-4999 is too small for the
  // type and becomes 0, which is not a refusal.
  CheckTable<std::string, long double>(
      [](const std::string& text) { return record::ReadDecimal(text, '.'); },
      {{"700.00", 700},
       {" +1.25 ", 1.25L},
       {"-.5", -0.5L},
       {"5.", 5},
       {".", 0},
       {"1e", 1},
       {"1e-", 1},
       {"125E-3", 0.125L},
       {"0.0009765625", 1.0L / 1024},
       {"0e4999", 0},
       {"1e-4999", 0},
       {"18446744073709551615", 18446744073709551615.0L},
       {zeros + "1.25" + zeros, 1.25L}});

  // Blanks may stand around the number but not inside it, and a tab is no blank. Exponents of 5001
  // either way are refused, and 1.2e4932 lies just above the largest long double.
  for (const std::string text : {"", " ", "-", "e5", "- 1", "\t1", "1,5", "1.2.3", "1 2", "1e 2",
                                 "1e5001", "1e-5001", "1.2e4932"}) {
    CAPTURE(text);
    CHECK_FALSE(record::ReadDecimal(text, '.'));
  }
}

TEST_CASE("NormalizeFloat tries the user's separator, then the point") {
  // "1.234,5" fits neither separator and gives "0". The 6000 nines are near 1E6000, too large
  // alone, but with e-4999 they come to 1E1001, so the exponent must be applied before the size is
  // judged.
  CheckTable<std::string, std::string>(
      [](const std::string& text) { return record::NormalizeFloat(text, ','); },
      {{"7,50", "7.5"},
       {"7.5", "7.5"},
       {"23,976", "23.976"},
       {"abc", "0"},
       {"1e3", "1000"},
       {" 8 ", "8"},
       {"-0", "0"},
       {"1.234,5", "0"},
       {"1e600", "1E600"},
       {"1e-4900", "1E-4900"},
       {"0," + std::string(6000, '3'), "0.333333333333333"},
       {std::string(6000, '9') + "e-4999", "1E1001"},
       {std::string(6000, '9'), "0"}});
  // With the point as the user's own separator, a comma has no second chance.
  CHECK(record::NormalizeFloat("7,5", '.') == "0");
}
