#pragma once

#include <cstdint>
#include <string>

namespace brawnik {

class JsonMapper;

struct TolvaneLevel {
  void MapJson(JsonMapper& json);

  int level = 0;
  std::string original_level;
  std::int64_t level_time = 0;  // when it started, in Unix milliseconds
};

// Holds the level being played, across restarts: a service.
class MonitoringUtils {
 public:
  MonitoringUtils();
  static MonitoringUtils& GetInstance();

  const TolvaneLevel& GetCurrentLevel() const { return _currentLevel; }
  void SetCurrentLevel(int level, std::string originalLevelId);
  // 0 when no level was ever started, or the clock was put back since.
  std::int64_t MillisecondsInLevel() const;

 private:
  TolvaneLevel _currentLevel;
};

}  // namespace brawnik
