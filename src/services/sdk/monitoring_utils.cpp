/*
 * Keeps the level being played in a stored record, so that time spent in it can still be measured
 * after a restart. The constructor loads the record, SetCurrentLevel replaces and saves it, and
 * MillisecondsInLevel measures from its start time.
 */
#include "services/sdk/monitoring_utils.h"

#include "platform/runtime/runtime.h"
#include "platform/storage/records.h"
#include "services/sdk/brisko_event_utils.h"
#include "services/sdk/utils.h"

namespace brawnik {
namespace {

constexpr std::string_view kLevelKey = "tolvane_monitored_level";

}  // namespace

void TolvaneLevel::MapJson(JsonMapper& json) {
  json("level", level);
  json("original_level", original_level);
  json("level_time", level_time);
}

MonitoringUtils::MonitoringUtils() { LoadRecord(kLevelKey, _currentLevel); }

MonitoringUtils& MonitoringUtils::GetInstance() { return Service<MonitoringUtils>(); }

void MonitoringUtils::SetCurrentLevel(int level, std::string originalLevelId) {
  _currentLevel = {level, std::move(originalLevelId), Utils::Timestamp()};
  SaveRecord(kLevelKey, _currentLevel);
  BriskoEventUtils::GetInstance().SendLevelEvents(level);
}

std::int64_t MonitoringUtils::MillisecondsInLevel() const {
  if (_currentLevel.level_time <= 0) return 0;
  // A level begun at 1000 and measured at 4500 gives 3500. With the clock now at 400 the
  // difference is -600, which becomes 0.
  return std::max<std::int64_t>(Utils::Timestamp() - _currentLevel.level_time, 0);
}

}  // namespace brawnik
