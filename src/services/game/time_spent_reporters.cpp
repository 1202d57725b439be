/*
 * Turns the play time into a band of m_TimeSpends and reports it, to the attribution service by a
 * token and to the social network by an event name. Each check starts the routine that waits for
 * the next one, so the chain ends when a check finds the last band.
 */
#include "services/game/time_spent_reporters.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "core/markers/game_timer_manager.h"
#include "platform/runtime/runtime.h"
#include "platform/vendor/vendors.h"

namespace brawnik {
namespace {

constexpr double kCheckSeconds = 10;

struct PlayTime {
  template <class Thresholds>
  explicit PlayTime(const Thresholds& thresholds) {
    // With thresholds 60, 120 and 300, a time of 130 seconds puts next at index 2 and the band at
    // 2 - 1 = 1; below 60 there is no band.
    const auto next = std::upper_bound(thresholds.begin(), thresholds.end(), seconds);
    if (next != thresholds.begin()) band = next - thresholds.begin() - 1;
    inLastBand = band && next == thresholds.end();
  }

  double seconds = GameTimerManager::GetTimeDifference();
  std::optional<std::size_t> band;
  bool inLastBand;
};

}  // namespace

Routine AttributionEventController::CheckTimeAttributionEventsWithDelay() {
  co_await Seconds(kCheckSeconds);
  CheckAttributionEvents();
}

void AttributionEventController::CheckAttributionEvents() {
  const PlayTime time(m_TimeSpends);
  if (time.band) {
    // The call to at() throws if there are fewer keys than thresholds.
    const std::string& token = m_TimeSpendAttributionKeys.at(*time.band);
    Service<Vendors>().attribution->TrackEvent(token);
    Log::Info(fmt::format("Time: {} / Key: {}", time.seconds, token));
  }
  if (!time.inLastBand) _timeEventRoutine = Start(CheckTimeAttributionEventsWithDelay());
}

void SocialNetworkEventController::OnCreate() { Service<Vendors>().socialNetwork->Init(); }

Routine SocialNetworkEventController::CheckTimeSocialNetworkEventsWithDelay() {
  co_await Seconds(kCheckSeconds);
  CheckSocialNetworkEvents();
}

void SocialNetworkEventController::CheckSocialNetworkEvents() {
  const PlayTime time(m_TimeSpends);
  if (time.band) {
    // The event names the band's threshold, not the time played: 130 seconds, in the band from
    // 120, send "Time Spend 120".
    Service<Vendors>().socialNetwork->LogAppEvent(fmt::format("Time Spend {}", m_TimeSpends[*time.band]));
    Log::Info(fmt::to_string(time.seconds));
  }
  if (!time.inLastBand) _timeEventRoutine = Start(CheckTimeSocialNetworkEventsWithDelay());
}

}  // namespace brawnik
