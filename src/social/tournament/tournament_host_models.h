// Models of the tournament API that the client's own operations do not use, for a host that makes its own requests.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "social/core/leaderboard/leaderboard_models.h"
#include "social/tournament/tournament_data.h"
#include "social/tournament/tournament_match.h"

namespace brawnik::social {

using TournamentResponse = LeaderboardResponse;

struct TournamentListMatchesResponse {
  TournamentMatches Matches;

  void MapJson(JsonMapper& json) { json("matches", Matches); }
};

struct TournamentRefreshRequest : SocialBaseData {
  int tournamentId = 0;
  int scheduleId = 0;

  void MapJson(JsonMapper& json) {
    SocialBaseData::MapJson(json);
    json("tournament_id", tournamentId);
    json("schedule_id", scheduleId);
  }
};

// Each run is written with "tournament_id" and "schedule_id", since the "id" form is for reading
// only.
struct TournamentStatesRequest {
  std::vector<TournamentAndScheduleId> tournamentScheduleIds;

  void MapJson(JsonMapper& json) { json("tournament_schedule_ids", tournamentScheduleIds); }
};

// Deriving from the pair of ids keeps the JSON flat: the ids stand beside the dates and the state,
// and "id" is accepted for the tournament when reading.
struct StateInfo : TournamentAndScheduleId {
  std::int64_t startDateUnix = 0;
  std::int64_t endDateUnix = 0;
  TournamentState tournamentState = TournamentState::Pending;

  void MapJson(JsonMapper& json) {
    TournamentAndScheduleId::MapJson(json);
    json("start_date", startDateUnix);
    json("end_date", endDateUnix);
    json("state", tournamentState);
  }
};

struct TournamentStatesResponse {
  std::vector<StateInfo> tournamentStates;

  void MapJson(JsonMapper& json) { json("tournament_states", tournamentStates); }
};

// Equality compares all members, so the same score recorded with another Date or Online flag is a
// different entry.
struct CachedScoreEntry {
  int Score = 0;
  int TournamentId = 0;
  int ScheduleId = 0;
  std::int64_t Date = 0;
  bool Online = false;

  bool operator==(const CachedScoreEntry&) const = default;
};

}  // namespace brawnik::social

// Lets CachedScoreEntry be a key in unordered containers. It must not take in a member that
// equality ignores, or equal entries could hash differently.
template <>
struct std::hash<brawnik::social::CachedScoreEntry> {
  std::size_t operator()(const brawnik::social::CachedScoreEntry& entry) const {
    const std::int64_t members[] = {entry.Score, entry.TournamentId, entry.ScheduleId, entry.Date, entry.Online};
    std::size_t combined = 0;
    // Multiplying at each step makes the order count: Score 1 with TournamentId 2 gives 1 * 31 + 2
    // = 33 after two members, and the swapped values give 63. Overflow simply wraps, as the sum is
    // unsigned.
    for (const std::int64_t member : members) combined = combined * 31 + static_cast<std::size_t>(member);
    return combined;
  }
};
