#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/storage/app_settings.h"
#include "platform/storage/data_folder.h"
#include "services/sdk/tolvane_core.h"
#include "services/sdk/tolvane_log.h"
#include "support/loopback_backend.h"
#include "support/pump.h"
#include "support/test_runtime.h"

namespace brawnik {

// A running SDK core, signed in as the user "me", whose production social host is a loopback backend.
// A request that breaks the protocol fails the test.
class BackendTest : public testing::Test {
 protected:
  BackendTest() {
    settings.gameId = backend.GameId();
    settings.gameSecret = backend.GameSecret();
    settings.caFile = backend.CaFile();
    settings.productionSocialHost = backend.Host();
    Restart();
  }
  ~BackendTest() override { EXPECT_THAT(backend.Complaints(), testing::IsEmpty()); }

  // A new process on the same data folder, with `settings` as they are now.
  void Restart(std::string localConfig = "") {
    runtime.emplace();
    runtime->log.OnLine.Connect([this](LogLevel, const std::string& line) { log.push_back(line); });
    runtime->Install<AppSettings>(settings);
    runtime->Install<DataFolder>(scratch.File("data"));
    TolvaneCore::Create(std::move(localConfig)).userId = "me";
    TolvaneLog::UpdateLogLevel(TolvaneLogLevel::Debug);
  }

  void PumpUntilReceived(std::string_view path, std::size_t count = 1) {
    PumpUntil([&] { return backend.Received(path).size() >= count; });
  }

  LoopbackBackend backend;
  AppSettings settings;
  DataFolder scratch;
  std::vector<std::string> log;  // Such as "<Social> Multiple init requested".
  std::optional<TestRuntime> runtime;
};

}  // namespace brawnik
