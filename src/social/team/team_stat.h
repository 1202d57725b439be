#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brawnik {
class JsonMapper;
}

namespace brawnik::social {

// A goal that a team works towards together.
struct Objective {
  std::string Id;
  std::string Name;
  std::string Description;
  std::int64_t Value = 0;
  std::int64_t Goal = 0;
  std::int64_t EndDate = 0;

  void MapJson(JsonMapper& json);
};

struct TeamStat {
  std::vector<Objective> PreviousObjectives;
  std::vector<Objective> CurrentObjectives;

  void MapJson(JsonMapper& json);
};

}  // namespace brawnik::social
