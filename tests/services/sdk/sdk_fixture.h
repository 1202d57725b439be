/*
 * Gives each test an SDK that can be started repeatedly: the settings, the folder and the
 * collected log belong to the fixture, while the runtime is replaced.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/storage/app_settings.h"
#include "platform/storage/data_folder.h"
#include "platform/vendor/vendors.h"
#include "services/sdk/tolvane_core.h"
#include "support/test_runtime.h"

namespace brawnik {

// The SDK alone, on a data folder that outlives its restarts.
class SdkFixture : public testing::Test {
 protected:
  // Destroys the former runtime first, so references to its services end here.
  TolvaneCore& Start(std::string localConfig = "") {
    runtime.emplace().log.OnLine.Connect([this](LogLevel, const std::string& line) { log += line + "\n"; });
    runtime->Install<AppSettings>(settings);
    runtime->Install<DataFolder>(folder);
    return TolvaneCore::Create(std::move(localConfig));
  }

  static Vendors::Journals& Journals() { return Service<Vendors>().journals; }

  AppSettings settings;
  DataFolder scratch;
  const std::filesystem::path folder = scratch.File("data");
  std::string log;
  // Declared last and so destroyed first, while the log its handler writes to still exists.
  std::optional<TestRuntime> runtime;
};

}  // namespace brawnik
