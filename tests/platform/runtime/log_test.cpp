#include "platform/runtime/log.h"

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"

namespace brawnik {
namespace {

// Logged lines quote what servers and other players send. On the terminal none of it may start a line of its own
// or reach the terminal as a control sequence.
TEST(Log, PrintsOneLineAndNoControlCharacters) {
  const struct {
    std::string line, printed;
  } cases[] = {
      {"plain text, tabs\tand ünïcode stay", "plain text, tabs\tand ünïcode stay"},
      {"hello\nerror: a forged line\r", "hello\\x0aerror: a forged line\\x0d"},
      {"\x1b]0;a title\x07\x1b[2J", "\\x1b]0;a title\\x07\\x1b[2J"},
      {std::string("before\0after", 12), "before\\x00after"},
      {"\x7f and \u009b1m", "\\x7f and \\xc2\\x9b1m"},
  };
  for (const auto& [line, printed] : cases) {
    {
      Runtime runtime;
      testing::internal::CaptureStderr();
      Log::Info(line);
      EXPECT_EQ(testing::internal::GetCapturedStderr(), printed + "\n");
    }
    testing::internal::CaptureStderr();
    Log::Notice(line);  // without a runtime
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "brawnik: " + printed + "\n");
  }
}

TEST(Log, ListenersHearTheLineAsItWasWritten) {
  Runtime runtime({.printLog = false});
  std::string heard;
  runtime.log.OnLine.Connect([&](LogLevel, const std::string& line) { heard = line; });
  Log::Info("two\nlines");
  EXPECT_EQ(heard, "two\nlines");
}

}  // namespace
}  // namespace brawnik
