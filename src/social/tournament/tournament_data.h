#pragma once

#include <cstdint>

namespace brawnik {
class JsonMapper;
}

namespace brawnik::social {

enum class TournamentState { Pending = 0, Running = 1, Completed = 2 };

// Names a run: a tournament keeps its id from run to run, and each run has its own schedule id.
struct TournamentAndScheduleId {
  int tournamentId = 0;
  int scheduleId = 0;

  auto operator<=>(const TournamentAndScheduleId&) const = default;
  // The tournament id is read from "tournament_id" or "id", and written as the former.
  void MapJson(JsonMapper& json);
};

// One run of a tournament. Dates are Unix seconds.
struct TournamentData {
  int tournamentID = 0;
  int scheduleID = 0;
  std::int64_t startDateUnix = 0;
  std::int64_t endDateUnix = 0;
  TournamentState tournamentState = TournamentState::Pending;

  TournamentAndScheduleId Run() const { return {tournamentID, scheduleID}; }
  bool operator==(const TournamentData&) const = default;
  void MapJson(JsonMapper& json);
};

}  // namespace brawnik::social
