/*
 * Gathers facts about a Linux machine from system files, the C library and the environment, once,
 * when the service is made. A model, clock rate or locale that cannot be read gets a default.
 */
#include "platform/device/device_facts.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include <fmt/format.h>

#include "platform/runtime/math.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/number_text.h"

namespace brawnik {
namespace {

// The first line that starts with `label`, without the label and its colon. Empty when there is none.
std::string SystemValue(const char* file, std::string_view label = "") {
  // A file that cannot be opened yields no lines, and so the empty result.
  std::ifstream stream(file);
  for (std::string line; std::getline(stream, line);) {
    if (line.starts_with(label)) return std::string(Trimmed(label.empty() ? line : line.substr(line.find(':') + 1)));
  }
  return "";
}

int ProcessorMegahertz() {
  // The kernel gives this in kilohertz: 3600000 becomes 3600. Without that file the megahertz of
  // /proc/cpuinfo serve, and without either the result is 0.
  const auto kilohertz = ParseNumber<int>(SystemValue("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"));
  if (kilohertz) return *kilohertz / 1000;
  return Saturate<int>(ParseNumber<double>(SystemValue("/proc/cpuinfo", "cpu MHz")).value_or(0));
}

std::string UserLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset. The first one that is set decides, even if it is "C": the
    // later ones are then not asked.
    if (!value || !*value) continue;
    const std::string_view setting = value;
    // Cuts off the encoding and the modifier: "de_DE.UTF-8" becomes "de_DE", and "C.UTF-8" becomes
    // "C", which ends in the default.
    const std::string_view name = setting.substr(0, setting.find_first_of(".@"));
    if (name != "C" && name != "POSIX") return std::string(name);
    break;
  }
  return "en_US";
}

}  // namespace

DeviceFacts::DeviceFacts()
    : model(SystemValue("/sys/devices/virtual/dmi/id/product_name")),
      processorType("n/a"),
      processorMegahertz(ProcessorMegahertz()),
      memoryMegabytes(Saturate<int>(static_cast<double>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) / (1 << 20))),
      locale(UserLocale()) {
  if (model.empty()) model = "Desktop";
  if (utsname system; uname(&system) == 0) {
    operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    processorType = system.machine == std::string_view("aarch64") ? "ARMv8" : system.machine;
  }
}

const char* DeviceFacts::AppVersion() { return BRAWNIK_APP_VERSION; }
bool DeviceFacts::IsAndroid() { return Service<AppSettings>().device == DeviceKind::Android; }
bool DeviceFacts::IsIPhone() { return Service<AppSettings>().device == DeviceKind::IPhone; }

}  // namespace brawnik
