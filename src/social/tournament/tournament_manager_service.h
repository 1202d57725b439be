#pragma once

#include <cstdint>

#include "social/tournament/tournament_manager_state.h"

namespace brawnik::social {

// The service behind TournamentManager: the fetch chain, the poll loop, and the refreshes after a join or a claim.
// Chains may overlap, and a slow answer may come after one to a later request. Each of the three kinds of answer is
// then taken only when it is the answer to the latest request of its kind taken so far, so that a late one never
// undoes a newer one: it would mark a run as over that is still on, or forget a join.
class TournamentManagerService : public Tracked {
 public:
  TournamentManagerService();

  void Init(Callback<> onInitialized);
  const TournamentManagerState& State() const { return state_; }
  std::int64_t GetServerTime() const;
  void IsOnline(Callback<bool> onResult) const;

  Signal<> OnTournamentsUpdated;

 private:
  // Real seconds between polls.
  struct UpdateConfig {
    float CheckInterval;
    float EndingSoonInterval;
  };

  Routine UpdateTournamentsRoutine();
  float GetUpdateInterval() const;

  // For each kind of answer, the number of the latest request whose answer has been taken.
  struct Taken {
    std::uint64_t tournaments = 0;
    std::uint64_t joinedRuns = 0;
    std::uint64_t results = 0;
  };

  // Numbers the requests in the order they are sent.
  std::uint64_t NextRequest() { return ++requests_; }
  // False when an answer to a later request of the kind has been taken already.
  static bool TakeIfLatest(std::uint64_t& taken, std::uint64_t request);

  void FetchTournamentData(bool isInitialFetch, Callback<> onComplete);
  void FetchPlayersRuns(const TournamentsResponse& all, std::uint64_t listRequest, Callback<> onApplied);
  void ApplyJoinedRuns(const MyTournamentsResponse& mine, std::uint64_t request, std::size_t boards);
  void ApplyResults(const MyTournamentResultsResponse& finished, std::uint64_t request);
  void UpdateTournamentState(const TournamentsResponse& all);
  void SetServerTime(std::int64_t serverTime);
  // Only refreshes the stored boards, of the first `most` joined tournaments.
  void FetchBoardsForJoinedTournaments(std::size_t most = SIZE_MAX) const;
  void SyncOfflineScores() const;

  void HandleTournamentJoined();
  void HandleTournamentClaimed();

  TournamentRepository tournamentRepository_;
  TournamentOps tournamentOps_;
  TournamentManagerState state_;
  const UpdateConfig config_;
  double lastServerTimeUpdateTime_ = 0;
  std::uint64_t requests_ = 0;
  Taken taken_;
  Running poll_;
};

}  // namespace brawnik::social
