/*
 * Parses ISO 8601 texts and compares the written form, the Unix time and the refusals.
 */
#include "platform/runtime/date_time.h"

#include <gtest/gtest.h>

namespace brawnik {
namespace {

TEST(DateTime, ReadsAndWritesIso8601) {
  // Seven fraction digits survive and trailing zeros go, so .500000001 comes back as .5; a text
  // without an offset comes back as +00:00.
  const std::pair<const char*, const char*> cases[] = {
      {"2024-05-01T14:03:07.1234567+02:00", "2024-05-01T14:03:07.1234567+02:00"},
      {"2024-02-29T23:59:59.500000001-0330", "2024-02-29T23:59:59.5-03:30"},
      {"1969-12-31T23:00:00Z", "1969-12-31T23:00:00+00:00"},
      {"0001-01-01", "0001-01-01T00:00:00+00:00"},
  };
  for (const auto& [text, written] : cases) EXPECT_EQ(DateTime::Parse(text).value().ToString(), written);
  EXPECT_EQ(DateTime::Parse("1970-01-01T01:00:01+01:00")->UnixMilliseconds(), 1000);
  // Seconds beyond the range stop at the last moment of year 9999.
  EXPECT_EQ(DateTime::FromUnixSeconds(1e300).ToString(), "9999-12-31T23:59:59.9999999+00:00");
  for (const char* text : {"", "soon", "2023-02-29", "2024-05-01T25:00:00", "2024-05-01T10:00:00Zz"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

}  // namespace
}  // namespace brawnik
