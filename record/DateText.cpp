#include "record/DateText.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "record/Scanner.h"

namespace record {
namespace {

struct Date {
  int year;
  int month;
  int day;
};

constexpr Date DayZero{1899, 12, 30};

// 0100-01-01 and 9999-12-31, counted from day zero.
constexpr int FirstDay = -657'434;
constexpr int LastDay = 2'958'465;

enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

DateOrder OrderOf(std::string_view shortDateFormat) {
  for (const char letter : shortDateFormat) {
    switch (letter) {
      case 'd':
      case 'D': return DateOrder::DayMonthYear;
      case 'm':
      case 'M': return DateOrder::MonthDayYear;
      case 'y':
      case 'Y':
      case 'e':
      case 'E': return DateOrder::YearMonthDay;
      default: break;
    }
  }
  return DateOrder::MonthDayYear;
}

// A year of one or two digits lies in the hundred years that begin fifty years ago.
int FullYear(Scanner::Number written, int currentYear) {
  if (written.digitCount > 2) {
    return written.value;
  }
  const int earliest = currentYear - 50;
  const int year = earliest / 100 * 100 + written.value;
  return year < earliest ? year + 100 : year;
}

std::optional<Date> ReadDate(std::string_view text, const LocaleSettings& settings,
                             int currentYear) {
  Scanner scanner(text);
  // Takes the separator also when no number follows it.
  const auto takeSeparatorAndNumber = [&] {
    return scanner.TakeAfterSpaces(settings.dateSeparator) ? scanner.TakeDateTimeNumber()
                                                           : std::nullopt;
  };
  const auto first = scanner.TakeDateTimeNumber();
  const auto second = takeSeparatorAndNumber();
  const auto third = takeSeparatorAndNumber();  // or just the closing separator of "1.2."
  if (third) {
    scanner.TakeAfterSpaces(settings.dateSeparator);
  }
  if (!first || !second || !scanner.TakeEnd()) {
    return std::nullopt;
  }

  const DateOrder order = OrderOf(settings.shortDateFormat);
  if (third && order == DateOrder::YearMonthDay) {
    return Date{FullYear(*first, currentYear), second->value, third->value};
  }
  const int year = third ? FullYear(*third, currentYear) : currentYear;
  return order == DateOrder::DayMonthYear ? Date{year, second->value, first->value}
                                          : Date{year, first->value, second->value};
}

std::chrono::year_month_day InCalendar(const Date& date) {
  return std::chrono::year(date.year) / date.month / date.day;
}

bool Exists(const Date& date) {
  // The calendar's types keep only a byte of the month and the day, so those are bounded first.
  return date.year >= 1 && date.month <= 12 && date.day <= 31 && InCalendar(date).ok();
}

std::string ZeroPadded(int number, std::size_t width) {
  const std::string digits = std::to_string(number);
  return std::string(width - std::min(width, digits.size()), '0').append(digits);
}

std::string Print(const Date& date) {
  return ZeroPadded(date.year, 4) + '-' + ZeroPadded(date.month, 2) + '-' + ZeroPadded(date.day, 2);
}

}  // namespace

std::string NormalizeDate(std::string_view text, const LocaleSettings& settings, int currentYear) {
  const std::optional<Date> read = ReadDate(text, settings, currentYear);
  return Print(read && Exists(*read) ? *read : DayZero);
}

std::optional<std::string> DaysToDate(double days) {
  // Towards zero: before day zero too, the fraction counts forward from the day's beginning.
  const double day = std::trunc(days);
  if (std::isnan(day) || day < FirstDay || day > LastDay) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date =
      std::chrono::sys_days(InCalendar(DayZero)) + std::chrono::days(static_cast<int>(day));
  return Print({int{date.year()}, static_cast<int>(unsigned{date.month()}),
                static_cast<int>(unsigned{date.day()})});
}

}  // namespace record
