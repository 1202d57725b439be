#pragma once

#include <string>

#include "platform/runtime/signal.h"

namespace brawnik {

enum class LogLevel { Info, Warning, Error, Notice };

// The debug log. It belongs to the Runtime; without one, lines go straight to standard error.
class Log {
 public:
  // These three are dropped while the log is switched off.
  static void Info(const std::string& line) { Write(LogLevel::Info, line); }
  static void Warning(const std::string& line) { Write(LogLevel::Warning, line); }
  static void Error(const std::string& line) { Write(LogLevel::Error, line); }
  // What whoever runs the program must learn even then: bad input, lost writes, faults.
  static void Notice(const std::string& line) { Write(LogLevel::Notice, line); }

  bool enabled = true;
  bool printed = true;  // to standard error
  Signal<LogLevel, const std::string&> OnLine;

 private:
  static void Write(LogLevel level, const std::string& line);
};

}  // namespace brawnik
