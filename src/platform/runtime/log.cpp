#include "platform/runtime/log.h"

#include <cstdio>

#include <fmt/format.h>

#include "platform/runtime/runtime.h"

namespace brawnik {
namespace {

// A line may quote a server or another player. Spelling out the control characters keeps it to one line on the
// terminal, and keeps escape sequences from reaching the terminal.
std::string Printable(std::string_view line) {
  std::string printable;
  printable.reserve(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<unsigned char>(line[i]);
    const bool control = (byte < 0x20 && byte != '\t') || byte == 0x7f;
    // U+0080 to U+009F, which some terminals also obey.
    const bool wideControl = byte == 0xc2 && i + 1 < line.size() && static_cast<unsigned char>(line[i + 1]) < 0xa0 &&
                             static_cast<unsigned char>(line[i + 1]) >= 0x80;
    if (wideControl) {
      printable += fmt::format("\\x{:02x}\\x{:02x}", byte, static_cast<unsigned char>(line[++i]));
    } else if (control) {
      printable += fmt::format("\\x{:02x}", byte);
    } else {
      printable += line[i];
    }
  }
  return printable;
}

void Print(LogLevel level, const std::string& line) {
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "brawnik: "};
  std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)], Printable(line).c_str());
}

}  // namespace

void Log::Write(LogLevel level, const std::string& line) {
  if (!Runtime::Exists()) return Print(level, line);

  const Log& log = Runtime::Current().log;
  if (!log.enabled && level != LogLevel::Notice) return;
  if (log.printed) Print(level, line);
  log.OnLine(level, line);
}

}  // namespace brawnik
