#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/signal.h"
#include "social/tournament/tournament_repository.h"

namespace brawnik::social {

// A current tournament. TournamentManager keeps the object up to date, from one run to the next, for as long as the
// backend lists its id; a host may hold it. Acting on a run in the wrong state is an error, and sends nothing.
// A request reports back even when the object is gone by then.
class Tournament : public Tracked {
 public:
  explicit Tournament(const social::TournamentData& data = {}) : TournamentData(data) {}

  // Raised after every successful join of any tournament, before the join's own callback.
  static Signal<>& OnTournamentJoined();

  int TournamentId() const { return TournamentData.tournamentID; }
  std::int64_t StartTime() const { return TournamentData.startDateUnix; }
  std::int64_t EndTime() const { return TournamentData.endDateUnix; }
  bool IsRunning() const { return TournamentData.tournamentState == TournamentState::Running; }
  // Until the start of a pending run, or the end of a running one, on the backend's clock.
  std::int64_t GetRemainingSeconds() const;

  void Join(Callback<TournamentBoard> onResponse, ErrorCallback onError, int segmentId = 0);
  // A score that cannot be sent is queued and counts as added. A refused score also deletes the run's queue.
  void AddScore(int score, Callback<> onResponse, ErrorCallback onError);
  void AddMatch(std::vector<ScoreUpdate> scoreUpdates, Callback<> onResponse, ErrorCallback onError);
  void ListMatches(Callback<TournamentMatches> onResponse, ErrorCallback onError) const;
  // Never fails: without the backend it gives the stored rows, or none.
  void GetBoard(Callback<TournamentBoard> onResponse) const;

  void MapJson(JsonMapper& json);

  social::TournamentData TournamentData;
  bool HasJoined = false;

 private:
  TournamentRepository _tournamentRepository;
};

using TournamentList = std::vector<std::shared_ptr<Tournament>>;

}  // namespace brawnik::social
