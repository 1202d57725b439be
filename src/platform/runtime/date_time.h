#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brawnik {

// A moment, with the offset from UTC at which it is written. Moments compare whatever their offsets.
// The default is the earliest one, the start of the year 1.
struct DateTime {
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;

  std::int64_t unixTicks = -62'135'596'800 * kTicksPerSecond;
  int offsetMinutes = 0;

  // Both stop at the years 1 and 9999.
  static DateTime FromUnixSeconds(double seconds);
  DateTime Plus(double seconds) const;

  // Reads ISO 8601. A text without an offset is taken as UTC.
  static std::optional<DateTime> Parse(std::string_view text);
  // ISO 8601 with up to seven fraction digits: 2024-05-01T14:03:07.1234567+02:00
  std::string ToString() const;

  // The same moment, in the device's time zone.
  DateTime Local() const;
  std::int64_t UnixSeconds() const { return unixTicks / kTicksPerSecond; }
  std::int64_t UnixMilliseconds() const { return unixTicks / (kTicksPerSecond / 1000); }
  double SecondsSince(DateTime earlier) const {
    return static_cast<double>(unixTicks - earlier.unixTicks) / kTicksPerSecond;
  }

  bool operator==(const DateTime& other) const { return unixTicks == other.unixTicks; }
  auto operator<=>(const DateTime& other) const { return unixTicks <=> other.unixTicks; }
};

}  // namespace brawnik
