/*
 * Counts ads and minutes played, and sends attribution tokens for what the player has reached.
 * Fixed milestones go by the tables below, through Count, SendRevenueEvents and SendLevelEvents.
 * Dynamic events pair a condition with a token, and CheckDynamicEvents evaluates them against
 * PlayerStatistics. Both ways end in SendToAttribution, which holds back empty and placeholder
 * tokens. Tokens of unique events are kept in _sentTokens and in the store, so that a later run
 * does not send them again.
 */
#include "services/sdk/brisko_event_utils.h"

#include <span>
#include <sstream>

#include <fmt/format.h>

#include "platform/runtime/runtime.h"
#include "platform/storage/json.h"
#include "platform/storage/store.h"
#include "platform/vendor/vendors.h"
#include "services/sdk/attribution_tokens.h"
#include "services/sdk/ltv_manager.h"
#include "services/sdk/meta_data_utils.h"
#include "services/sdk/tolvane_core.h"
#include "services/sdk/tolvane_log.h"

namespace brawnik {
namespace {

using namespace AttributionTokens;

struct Milestone {
  int at;
  std::string_view token;
};

constexpr Milestone kLevels[] = {{20, Level_20},   {50, Level_50},   {100, Level_100},  {200, Level_200},
                                 {300, Level_300}, {500, Level_500}, {1000, Level_1000}};
constexpr Milestone kInterstitials[] = {
    {10, FullScreenWatched_10}, {25, FullScreenWatched_25}, {50, FullScreenWatched_50}};
constexpr Milestone kRewardeds[] = {{10, RewardedWatched_10}, {25, RewardedWatched_25}, {50, RewardedWatched_50}};
constexpr Milestone kPlayMinutes[] = {
    {30, Timespend_30}, {60, Timespend_60}, {120, Timespend_120}, {210, Timespend_210}};
// Highest first, as SendRevenueEvents takes the first tier that the revenue reaches: 7 fails 10
// and stops at 5. In ascending order, any revenue from 1 up would stop at 1.
constexpr Milestone kRevenueTiers[] = {{10, Revenue_10}, {5, Revenue_5}, {2, Revenue_2}, {1, Revenue_1}};

// The count has to equal the milestone: 10 finds the entry for 10, while 11 finds nothing and
// gives null. A total that grows by one therefore meets each milestone once.
const Milestone* MilestoneAt(std::span<const Milestone> milestones, int count) {
  const auto found = std::ranges::find(milestones, count, &Milestone::at);
  return found == milestones.end() ? nullptr : &*found;
}

void Count(std::string_view totalKey, std::string_view sessionKey, std::span<const Milestone> milestones) {
  MetaDataUtils& metaData = MetaDataUtils::GetInstance();
  metaData.IncrementByOne(sessionKey);
  // The session count has no milestones; only the total's count is looked up.
  if (const Milestone* reached = MilestoneAt(milestones, metaData.IncrementByOne(totalKey))) {
    BriskoEventUtils::GetInstance().SendToAttribution(reached->token);
  }
}

// The sent tokens are stored joined by commas, as they always were; a comma or a percent sign within a token is
// written as "%2C" or "%25". A token without either reads the same in every build.
std::string EscapedToken(std::string_view token) {
  std::string escaped;
  // For example, "a,b%" becomes "a%2Cb%25". The percent sign is escaped too, so that a token which
  // itself holds "%2C" is not read back with a comma.
  for (const char c : token) {
    if (c == ',')
      escaped += "%2C";
    else if (c == '%')
      escaped += "%25";
    else
      escaped += c;
  }
  return escaped;
}

std::string UnescapedToken(std::string_view escaped) {
  std::string token;
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    // Near the end substr gives fewer than three characters, which match neither code and are
    // copied as they are.
    const std::string_view rest = escaped.substr(i, 3);
    if (rest == "%2C" || rest == "%25") {
      token += rest == "%2C" ? ',' : '%';
      // With the loop's own step this passes all three characters. The output is not scanned
      // again, so "%252C" gives "%2C".
      i += 2;
    } else {
      token += escaped[i];
    }
  }
  return token;
}

}  // namespace

void Events::MapJson(JsonMapper& json) {
  json("token", token);
  json("condition", condition);
  json("unique", unique);
}

void EventLogicResponse::MapJson(JsonMapper& json) { json("events", events); }

BriskoEventUtils::BriskoEventUtils() {
  std::istringstream saved(Store::GetText(KeySentTokens));
  for (std::string token; std::getline(saved, token, ',');) {
    if (!token.empty()) _sentTokens.insert(UnescapedToken(token));
  }
}

BriskoEventUtils& BriskoEventUtils::GetInstance() { return Service<BriskoEventUtils>(); }

void BriskoEventUtils::CountInterstitial() {
  Count(meta_key::kInterstitials, meta_key::kSessionInterstitials, kInterstitials);
}

void BriskoEventUtils::CountRewarded() { Count(meta_key::kRewardeds, meta_key::kSessionRewardeds, kRewardeds); }

void BriskoEventUtils::CountMinutePlayed() { Count(KeyPlayTimeCounter, meta_key::kSessionMinutes, kPlayMinutes); }

int BriskoEventUtils::MinutesPlayed() const { return Store::GetInt(KeyPlayTimeCounter); }

void BriskoEventUtils::SendRevenueEvents(float revenue) {
  const auto tier = std::ranges::find_if(kRevenueTiers, [&](const Milestone& tier) { return revenue >= tier.at; });
  if (tier == std::end(kRevenueTiers) || tier->token.empty()) return;
  SendToAttribution(tier->token);
  CheckDynamicEvents();
}

void BriskoEventUtils::SendLevelEvents(int currentLevel) {
  const Milestone* reached = MilestoneAt(kLevels, currentLevel);
  // Between milestones an empty token is passed on, which SendToAttribution only logs.
  SendToAttribution(reached ? reached->token : "");
}

void BriskoEventUtils::SendToAttribution(std::string_view token) {
  if (token.empty()) {
    TolvaneLog::Log(Tag, "Token is not filled, no condition is matched");
  } else if (token.find("TEMP_VORREL") != token.npos) {
    TolvaneLog::LogError(Tag, "Token is not injected. Make sure you imported the vorrel correctly.");
  } else {
    Service<Vendors>().attribution->TrackEvent(token);
  }
}

void BriskoEventUtils::CheckDynamicEvents() {
  if (!DynamicEventsEnabled()) return;
  if (_dynamicEvents.empty()) return TolvaneLog::Log(Tag, "No dynamic events to check");

  // Read once, so that all conditions of this check see the same figures.
  const ExpressionParser::Variables variables = PlayerStatistics();
  for (const Events& event : _dynamicEvents) {
    // An event that is not unique is sent in each check in which its condition holds.
    if (event.unique && _sentTokens.contains(event.token)) continue;
    if (!ExpressionParser::EvaluateExpression(variables, event.condition)) continue;
    SendToAttribution(event.token);
    if (event.unique) {
      _sentTokens.insert(event.token);
      // Saved at once, so the mark does not depend on the events that follow or on an orderly
      // exit.
      SaveSentTokens();
    }
  }
  // The first check that gets through the list ends "newSession"; the early returns above leave it
  // true.
  _hasProcessedAppLaunch = true;
}

void BriskoEventUtils::SaveSentTokens() {
  std::string saved;
  for (const std::string& token : _sentTokens) saved += (saved.empty() ? "" : ",") + EscapedToken(token);
  Store::SetText(KeySentTokens, saved);
}

bool BriskoEventUtils::DynamicEventsEnabled() {
  if (!TolvaneCore::Instance) return false;
  const auto& answer = TolvaneCore::Instance->openResponse;
  if (!answer || !answer->internal_config) return false;
  if (answer->internal_config->dynamic_events_enabled) return true;
  // The exchange lets the message through once, though the question is asked at each check.
  if (!std::exchange(_dynamicEventsLoggedOnce, true)) TolvaneLog::Log(Tag, "Dynamic Events Disabled");
  return false;
}

ExpressionParser::Variables BriskoEventUtils::PlayerStatistics() const {
  const MetaDataUtils& metaData = MetaDataUtils::GetInstance();
  // The names here are the ones a condition can refer to, so renaming one changes what the
  // conditions find.
  return {{"level", static_cast<double>(metaData.GetCurrentLevel())},
          {"totalInterstitialCount", static_cast<double>(metaData.GetInt(meta_key::kInterstitials))},
          {"totalRewardedCount", static_cast<double>(metaData.GetInt(meta_key::kRewardeds))},
          {"timespend", static_cast<double>(MinutesPlayed())},
          {"ltv", double{LtvManager::GetInstance().LifeTimeRevenue()}},
          {"newSession", !_hasProcessedAppLaunch}};
}

}  // namespace brawnik
