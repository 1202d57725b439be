#pragma once

#include <string>

#include "platform/storage/app_settings.h"

namespace brawnik {

// What the game runs on, and which build it is: a service, read from the system when it is made.
struct DeviceFacts {
  DeviceFacts();

  static const char* AppVersion();
  static constexpr const char* kBuildNumber = "1";
  static constexpr const char* kBundle = "com.tolvane.brawnik";

  // These follow the `device` setting.
  static bool IsAndroid();
  static bool IsIPhone();

  std::string model;
  std::string operatingSystem;
  std::string processorType;  // "n/a" when unknown
  int processorMegahertz = 0;
  int memoryMegabytes = 0;
  // The renderer says so when the processor does the GPU's work, as on a phone without a usable GPU.
  bool drawsInSoftware = false;
  std::string locale;  // "en_US"
};

}  // namespace brawnik
