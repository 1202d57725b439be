#pragma once

#include <string_view>

namespace brawnik {

enum class TolvaneLogLevel { Debug = 1, Prod = 2 };

// The SDK's tagged log: a service. Lines are printed only at the Debug level, but each leaves a breadcrumb for crash
// reports. Logging never throws, and the game secret is blanked out of whatever is logged.
class TolvaneLog {
 public:
  // Only the first call sets the level; until then nothing is printed and no breadcrumb is left.
  static TolvaneLog& GetInstance(TolvaneLogLevel logLevel);
  static void UpdateLogLevel(TolvaneLogLevel logLevel);

  static void Log(std::string_view filter, std::string_view message);
  // A critical error is also reported to the crash reporter as an exception.
  static void LogError(std::string_view filter, std::string_view message, bool isCritical = false);
  static void AddBreadcrumb(std::string_view level, std::string_view filter, std::string_view message);
  static void LogCustomKey(std::string_view key, std::string_view value);

  TolvaneLogLevel currentLogLevel = TolvaneLogLevel::Prod;
  bool isLoggingEnabled = false;
  bool isCrashReporterInitialized = false;

 private:
  bool created_ = false;
};

}  // namespace brawnik
