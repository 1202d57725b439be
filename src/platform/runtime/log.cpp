#include "platform/runtime/log.h"

#include <cstdio>

#include "platform/runtime/runtime.h"

namespace brawnik {
namespace {

void Print(LogLevel level, const std::string& line) {
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "brawnik: "};
  std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)], line.c_str());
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
