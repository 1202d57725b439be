#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "services/sdk/expression_parser.h"

namespace brawnik {

class JsonMapper;

// An attribution event that the publisher defines remotely: its token is sent whenever its condition holds.
struct Events {
  void MapJson(JsonMapper& json);

  std::string token;
  std::string condition;
  bool unique = false;  // sent once in the life of the installation
};

struct EventLogicResponse {
  void MapJson(JsonMapper& json);

  std::vector<Events> events;
};

// Turns the player's progress into attribution events: a service.
class BriskoEventUtils {
 public:
  static constexpr std::string_view Tag = "[BriskoEventUtils]";
  static constexpr std::string_view KeySentTokens = "BK_Sent_Tokens";
  static constexpr std::string_view KeyPlayTimeCounter = "BK_PlayTime_Counter_v2";

  BriskoEventUtils();
  static BriskoEventUtils& GetInstance();

  // These raise the stored counts that conditions and live-ops requests read.
  void CountInterstitial();
  void CountRewarded();
  void CountMinutePlayed();
  int MinutesPlayed() const;

  void SendRevenueEvents(float revenue);
  void SendLevelEvents(int currentLevel);
  void SendToAttribution(std::string_view token);

  void SetDynamicEvents(std::vector<Events> events) { _dynamicEvents = std::move(events); }
  void CheckDynamicEvents();
  void SaveSentTokens();

 private:
  bool DynamicEventsEnabled();
  ExpressionParser::Variables PlayerStatistics() const;

  std::vector<Events> _dynamicEvents;
  std::set<std::string> _sentTokens;
  bool _dynamicEventsLoggedOnce = false;
  bool _hasProcessedAppLaunch = false;
};

}  // namespace brawnik
