/*
 * Formats the SDK's log lines, prints them when logging is on, and passes them to the crash
 * reporter as breadcrumbs. The TolvaneLog service holds the switches that the static methods
 * share. GetInstance has to run first, since TellCrashReporter does nothing until it has found a
 * reporter.
 */
#include "services/sdk/tolvane_log.h"

#include <fmt/format.h>

#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/vendor/vendors.h"
#include "services/sdk/tolvane_core.h"

namespace brawnik {
namespace {

// A server's answer is logged whole, and might quote the secret.
std::string WithoutSecret(std::string text) {
  // An empty secret would be found at every position, and the loop below would never end.
  if (!TolvaneCore::Instance || TolvaneCore::Instance->gameSecret.empty()) return text;
  constexpr std::string_view kBlank = "[secret]";
  const std::string& secret = TolvaneCore::Instance->gameSecret;
  // The search resumes behind the inserted blank, so a secret that occurs within "[secret]" cannot
  // match again. With the secret "abc", "x=abc&y=abc" is cut at 2, then searched from 10.
  for (auto at = text.find(secret); at != text.npos; at = text.find(secret, at + kBlank.size())) {
    text.replace(at, secret.size(), kBlank);
  }
  return text;
}

std::string Line(std::string_view filter, std::string_view message) {
  return WithoutSecret(fmt::format("<{}> {}", filter, message));
}

template <class Report>
void TellCrashReporter(std::string_view attempt, Report report) {
  if (!Service<TolvaneLog>().isCrashReporterInitialized) return;
  try {
    if (const auto& reporter = Service<Vendors>().crashReporter) report(*reporter);
  } catch (const std::exception& error) {
    // Goes to the plain log, because TolvaneLog would leave a breadcrumb and come back here.
    Log::Error(fmt::format("Failed to {}: {}", attempt, error.what()));
  }
}

}  // namespace

TolvaneLog& TolvaneLog::GetInstance(TolvaneLogLevel logLevel) {
  TolvaneLog& log = Service<TolvaneLog>();
  if (std::exchange(log.created_, true)) return log;
  UpdateLogLevel(logLevel);
  // Decided once, so the core must already be Instance at the first call. It precedes the
  // breadcrumb below, which would otherwise be dropped.
  log.isCrashReporterInitialized = TolvaneCore::Instance && Service<Vendors>().crashReporter;
  AddBreadcrumb("INIT", "TolvaneLog",
                fmt::format("Initialized with level: {}", log.isLoggingEnabled ? "Debug" : "Prod"));
  return log;
}

void TolvaneLog::UpdateLogLevel(TolvaneLogLevel logLevel) {
  TolvaneLog& log = Service<TolvaneLog>();
  log.currentLogLevel = logLevel;
  log.isLoggingEnabled = logLevel == TolvaneLogLevel::Debug;
}

void TolvaneLog::Log(std::string_view filter, std::string_view message) {
  // Qualified because inside this class a bare Log means this method.
  if (Service<TolvaneLog>().isLoggingEnabled) brawnik::Log::Info(Line(filter, message));
  AddBreadcrumb("INFO", filter, message);
}

void TolvaneLog::LogError(std::string_view filter, std::string_view message, bool isCritical) {
  if (Service<TolvaneLog>().isLoggingEnabled) brawnik::Log::Error(Line(filter, message));
  AddBreadcrumb("ERROR", filter, message);
  // A critical error leaves its breadcrumb as well as the exception.
  if (!isCritical) return;
  TellCrashReporter("report an exception", [&](CrashReporter& reporter) {
    reporter.ReportException(WithoutSecret(fmt::format("[{}] {}", filter, message)));
  });
}

void TolvaneLog::AddBreadcrumb(std::string_view level, std::string_view filter, std::string_view message) {
  TellCrashReporter("add breadcrumb", [&](CrashReporter& reporter) {
    reporter.AddBreadcrumb(WithoutSecret(fmt::format("{}|{}|{}", level, filter, message)));
  });
}

void TolvaneLog::LogCustomKey(std::string_view key, std::string_view value) {
  TellCrashReporter("set custom key", [&](CrashReporter& reporter) { reporter.SetCustomKey(key, value); });
}

}  // namespace brawnik
