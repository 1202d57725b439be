#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brawnik {

// The store's keys for play metadata. Those that begin "tolvane_session_" start every run at 0.
namespace meta_key {
constexpr std::string_view kCurrentLevel = "tolvane_current_level";
constexpr std::string_view kCurrentLevelId = "tolvane_current_level_id";
constexpr std::string_view kLastLevel = "tolvane_last_level";
constexpr std::string_view kLastLevelState = "tolvane_last_level_state";
constexpr std::string_view kLastLevelId = "tolvane_last_level_id";
constexpr std::string_view kLastLevelResults = "tolvane_last_level_results";
constexpr std::string_view kLevelStarts = "tolvane_level_start_count";
constexpr std::string_view kLevelCompletes = "tolvane_level_complete_count";
constexpr std::string_view kInterstitials = "tolvane_interstitial_count";
constexpr std::string_view kRewardeds = "tolvane_rewarded_count";
constexpr std::string_view kSessions = "tolvane_total_session_count";
constexpr std::string_view kDailySessions = "tolvane_daily_session_count";
constexpr std::string_view kLastSessionDay = "tolvane_last_session_day";
constexpr std::string_view kSessionLevelStarts = "tolvane_session_level_start_count";
constexpr std::string_view kSessionLevelCompletes = "tolvane_session_level_complete_count";
constexpr std::string_view kSessionInterstitials = "tolvane_session_interstitial_count";
constexpr std::string_view kSessionRewardeds = "tolvane_session_rewarded_count";
constexpr std::string_view kSessionAdLtv = "tolvane_session_ad_ltv";
constexpr std::string_view kSessionMinutes = "tolvane_session_playtime";
}  // namespace meta_key

// Play metadata in the store: a service whose first use in a run counts as one session.
// Its writes are saved with their frame, so that they never split a purchase into two transactions.
class MetaDataUtils {
 public:
  MetaDataUtils();
  static MetaDataUtils& GetInstance();

  int GetCurrentLevel() const { return GetInt(meta_key::kCurrentLevel); }
  int GetInt(std::string_view key, int def = 0) const;
  std::int64_t GetLong(std::string_view key, std::int64_t def = 0) const;
  float GetFloat(std::string_view key) const;
  std::string GetText(std::string_view key) const;

  void Save(std::string_view key, int value);
  void Save(std::string_view key, std::int64_t value);
  void Save(std::string_view key, float value);
  void Save(std::string_view key, std::string_view value);
  // Gives the new count.
  int IncrementByOne(std::string_view key);

  // Adds 'W' or 'F' to the outcomes of the last ten levels.
  void UpdateLastXLevelsFailCount(char result);
  int GetLastXLevelsFailCount() const;

 private:
  void CountSession();
};

}  // namespace brawnik
