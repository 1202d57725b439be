// The core's start-up: the saved configuration first, then the exchange with the publisher's server.
#include <fmt/format.h>

#include <algorithm>

#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/store.h"
#include "platform/vendor/vendors.h"
#include "services/sdk/brisko_event_utils.h"
#include "services/sdk/publisher_request.h"
#include "services/sdk/remote_config.h"
#include "services/sdk/tolvane.h"
#include "services/sdk/tolvane_core.h"

namespace brawnik {
namespace {

constexpr std::string_view kUserIdKey = "tolvane_user_id";
// Leaves time to build the game scene within five seconds of the start.
constexpr float kOpenTimeout = 3;
constexpr float kEventsTimeout = 20;
// After a failed exchange the next try waits twice as long as the last, from the first to the longest wait.
constexpr double kFirstRetryWait = 5, kLongestRetryWait = 300;

std::filesystem::path SavedConfigFile() { return Service<DataFolder>().File("remote_config.json"); }

// Gives its text, which is empty when there is none that parses.
std::string ApplySavedConfig() {
  try {
    if (!std::filesystem::exists(SavedConfigFile())) return "";
    const std::string text = ReadFile(SavedConfigFile());
    RemoteConfig::Apply(FromJson<ConfigResponse>(text));
    return text;
  } catch (const std::runtime_error& error) {
    Log::Notice(fmt::format("Could not parse saved config for logging: {}", error.what()));
    return "";
  }
}

bool Parses(const std::string& configText) {
  try {
    FromJson<ConfigResponse>(configText);
    return true;
  } catch (const JsonError&) {
    return false;
  }
}

void SaveConfig(const std::string& text) {
  try {
    WriteFile(SavedConfigFile(), text);
  } catch (const FileError& error) {
    Log::Notice(fmt::format("The remote configuration cannot be saved: {}", error.what()));
  }
}

TolvaneLogLevel ConfiguredLogLevel() {
  return RemoteConfig::GetBool("tolvane_logs_enabled", false) ? TolvaneLogLevel::Debug : TolvaneLogLevel::Prod;
}

}  // namespace

void TolvaneCore::LoadSavedConfig() {
  if (!localConfig_.empty() && !RemoteConfig::Init(localConfig_)) localConfig_.clear();
  const std::string text = localConfig_.empty() ? ApplySavedConfig() : localConfig_;
  TolvaneLog::GetInstance(ConfiguredLogLevel());
  if (!text.empty()) TolvaneLog::Log("Init", "Remote Config From File --> " + text);
  userId = Store::GetText(kUserIdKey);
}

// The game never waits for more than the first try: a failed one is tried again in the background, sooner when the
// player comes back to the game, until the server answers.
Routine TolvaneCore::Open() {
  Routine exchange = AskPublisher<OpenResponse>("/v3/open", kOpenTimeout,
                                                [this](const OpenResponse& answer) { TakeOpenResponse(answer); });
  co_await exchange;
  openFinished_ = true;
  if (Service<Vendors>().liveOps) Tolvane::ReportLiveOpsReady();

  for (double wait = kFirstRetryWait; !openResponse && !Service<AppSettings>().publisherHost.empty();
       wait = std::min(wait * 2, kLongestRetryWait)) {
    // Records wait for the name only until the waits are at their longest, about five minutes: a server that never
    // answers must not keep them back for good.
    if (wait >= kLongestRetryWait) namingGivenUp_ = true;
    const double retryAt = Clock::RealTime() + wait;
    retryNow_ = false;
    co_await Until([this, retryAt] { return retryNow_ || Clock::RealTime() >= retryAt; });
    Routine retry = AskPublisher<OpenResponse>("/v3/open", kOpenTimeout,
                                               [this](const OpenResponse& answer) { TakeOpenResponse(answer); });
    co_await retry;
  }

  if (openResponse && openResponse->internal_config && openResponse->internal_config->dynamic_events_enabled) {
    co_await FetchDynamicEvents();
  }
  BriskoEventUtils::GetInstance().CheckDynamicEvents();
}

// An answer that comes after the first try names the user at once, but its configuration only takes effect at the next
// start: the game has been playing by the saved one, and its values must not change under the player.
void TolvaneCore::TakeOpenResponse(const OpenResponse& answer) {
  openResponse = answer;
  if (openFinished_) {
    if (!answer.remote_config_json.empty() && Parses(answer.remote_config_json)) {
      SaveConfig(answer.remote_config_json);
    }
  } else if (!answer.remote_config_json.empty() && RemoteConfig::Init(answer.remote_config_json)) {
    SaveConfig(answer.remote_config_json);
    if (!localConfig_.empty()) RemoteConfig::Init(localConfig_);
    TolvaneLog::UpdateLogLevel(ConfiguredLogLevel());
  }
  TolvaneLog::Log("OPEN REQUEST", ToJson(answer));

  if (!answer.user_id.empty()) userId = answer.user_id;
  Store::SetText(kUserIdKey, userId);
  mirrorData = answer.mirror_data;
  if (campaignName.empty()) campaignName = answer.campaign_name;
}

Routine TolvaneCore::FetchDynamicEvents() {
  return AskPublisher<EventLogicResponse>("/v3/dynamic_events", kEventsTimeout, [](const EventLogicResponse& answer) {
    BriskoEventUtils::GetInstance().SetDynamicEvents(answer.events);
  });
}

}  // namespace brawnik
