/*
 * Converts moments to and from ISO 8601 text. Parse runs a Reader over the text from front to
 * back; a missing piece only sets its flag, which is checked once at the end. Ticks are kept in
 * UTC, so the offset counts only when text is read or written.
 */
#include "platform/runtime/date_time.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>

#include <fmt/format.h>

#include "platform/runtime/math.h"

namespace brawnik {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;

constexpr std::int64_t kEarliest = DateTime{}.unixTicks;
// The last tick of the year 9999, one before the year 10000 starts.
constexpr std::int64_t kLatest = 253'402'300'800 * DateTime::kTicksPerSecond - 1;

// Takes the pieces of a date off the front of a text, and remembers whether one was missing.
struct Reader {
  std::string_view rest;
  bool failed = false;

  bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

  bool Skip(char mark) {
    if (!rest.starts_with(mark)) return false;
    rest.remove_prefix(1);
    return true;
  }

  void Expect(char mark) { failed |= !Skip(mark); }

  // Fails unless it finds all `digits` digits: "7:" read with two still lacks one.
  int Number(int digits, int largest) {
    int value = 0;
    for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1)) value = value * 10 + (rest.front() - '0');
    failed |= digits > 0 || value > largest;
    return value;
  }
};

Ticks ReadTimeOfDay(Reader& reader) {
  Ticks time = std::chrono::hours{reader.Number(2, 23)};
  reader.Expect(':');
  time += std::chrono::minutes{reader.Number(2, 59)};
  if (reader.Skip(':')) time += std::chrono::seconds{reader.Number(2, 59)};
  if (reader.Skip('.')) {
    reader.failed |= !reader.AtDigit();
    // Each digit is worth a tenth of the one before: ".25" gives 2 * 1'000'000 + 5 * 100'000
    // ticks. From the eighth digit on the unit is 0, so the rest is read but adds nothing.
    for (auto unit = DateTime::kTicksPerSecond / 10; reader.AtDigit(); unit /= 10)
      time += Ticks{reader.Number(1, 9) * unit};
  }
  return time;
}

int ReadOffsetMinutes(Reader& reader) {
  const int sign = reader.Skip('+') ? 1 : reader.Skip('-') ? -1 : 0;
  if (sign == 0) {
    reader.Skip('Z');
    return 0;
  }
  // Takes "-05:30", "-0530" and "-05"; the first two give -330.
  const int hours = reader.Number(2, 23);
  reader.Skip(':');
  return sign * (hours * 60 + (reader.rest.empty() ? 0 : reader.Number(2, 59)));
}

}  // namespace

DateTime DateTime::FromUnixSeconds(double seconds) { return DateTime{.unixTicks = 0}.Plus(seconds); }

DateTime DateTime::Plus(double seconds) const {
  const auto ticks = Saturate<std::int64_t>(std::round(seconds * kTicksPerSecond));
  // Clamps the step, not the sum, so that the addition cannot overflow while unixTicks is in
  // range.
  return {unixTicks + std::clamp(ticks, kEarliest - unixTicks, kLatest - unixTicks), offsetMinutes};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Reader reader{text};
  const std::chrono::year year{reader.Number(4, 9999)};
  reader.Expect('-');
  const int month = reader.Number(2, 12);
  reader.Expect('-');
  const std::chrono::year_month_day date = year / month / reader.Number(2, 31);
  const Ticks time = reader.Skip('T') || reader.Skip(' ') ? ReadTimeOfDay(reader) : Ticks{};
  const int offset = ReadOffsetMinutes(reader);
  // The limit of 31 lets 30 February through; date.ok() rejects it.
  if (reader.failed || !reader.rest.empty() || !date.ok()) return std::nullopt;

  // The text holds local time, so 14:03+02:00 becomes 12:03 UTC.
  const Ticks moment = std::chrono::sys_days{date}.time_since_epoch() + time - std::chrono::minutes{offset};
  // An offset can push a date at either end out of range: 0001-01-01T00:00+02:00 falls two hours
  // before kEarliest.
  return DateTime{std::clamp(moment.count(), kEarliest, kLatest), offset};
}

std::string DateTime::ToString() const {
  const Ticks local = Ticks{unixTicks} + std::chrono::minutes{offsetMinutes};
  // Rounds down, not towards zero, so that the time of day is not negative before 1970: tick -1 is
  // 23:59:59.9999999 on 1969-12-31.
  const auto days = std::chrono::floor<std::chrono::days>(local);
  const std::chrono::year_month_day date{std::chrono::sys_days{days}};
  const std::chrono::hh_mm_ss time{local - days};

  std::string fraction = fmt::format(".{:07}", time.subseconds().count());
  // ".1200000" becomes ".12". With zeros alone nothing is found, and npos + 1 wraps to 0, which
  // erases the dot too.
  fraction.erase(fraction.find_last_not_of(".0") + 1);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{}{:02}:{:02}", int{date.year()}, unsigned{date.month()},
                     unsigned{date.day()}, time.hours().count(), time.minutes().count(), time.seconds().count(),
                     fraction, offsetMinutes < 0 ? '-' : '+', std::abs(offsetMinutes) / 60,
                     std::abs(offsetMinutes) % 60);
}

DateTime DateTime::Local() const {
  const std::time_t seconds = UnixSeconds();
  std::tm local{};
  localtime_r(&seconds, &local);
  return {unixTicks, static_cast<int>(local.tm_gmtoff / 60)};
}

}  // namespace brawnik
