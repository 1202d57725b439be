#include "services/game/time_spent_reporters.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/markers/game_timer_manager.h"
#include "platform/runtime/runtime.h"
#include "platform/vendor/vendors.h"

namespace brawnik {

void TimeSpentReporter::OnFirstFrame() { _timeEventRoutine = Start(CheckWithDelay()); }

Routine TimeSpentReporter::CheckWithDelay() {
  do {
    co_await Seconds(10);
  } while (Check());
}

bool TimeSpentReporter::Check() {
  const double seconds = GameTimerManager::GetTimeDifference();
  const std::size_t passed = std::ranges::upper_bound(m_TimeSpends, seconds) - m_TimeSpends.begin();
  if (passed == 0) return true;
  Report(passed - 1, seconds);
  return passed < m_TimeSpends.size();
}

void AttributionEventController::Report(std::size_t band, double seconds) {
  const std::string& token = m_TimeSpendAttributionKeys.at(band);
  Service<Vendors>().attribution->TrackEvent(token);
  Log::Info(fmt::format("Time: {} / Key: {}", seconds, token));
}

void SocialNetworkEventController::OnCreate() { Service<Vendors>().socialNetwork->Init(); }

void SocialNetworkEventController::Report(std::size_t band, double seconds) {
  Service<Vendors>().socialNetwork->LogAppEvent(fmt::format("Time Spend {}", m_TimeSpends[band]));
  Log::Info(fmt::to_string(seconds));
}

}  // namespace brawnik
