#pragma once

#include <cstdint>

#include "social/core/latest_answer.h"
#include "social/tournament/tournament_manager_state.h"

namespace brawnik::social {

// The service behind TournamentManager: the fetch chain, the poll loop, and the refreshes after a join or a claim.
// Chains may overlap, and a slow answer may come after one to a later request. Of each kind of answer only the newest
// is taken, since a late one would mark a run as over that is still on, or forget a join, and a late list of
// tournaments would have the queues of the runs that it lacks deleted.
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

  void FetchTournamentData(bool isInitialFetch, Callback<> onComplete);
  // The repository stores every list that the backend sends, so a late one has to give way to the newest again.
  void KeepNewestStored(const TournamentsResponse& all, std::uint64_t request);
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
  // Lists of tournaments are judged twice: when they come, and when the answers of their chain are applied.
  LatestAnswer tournamentsAnswer_;
  LatestAnswer appliedTournaments_;
  std::uint64_t newestLiveRequest_ = 0;
  TournamentsResponse newestLive_;
  LatestAnswer joinedRunsAnswer_;
  LatestAnswer resultsAnswer_;
  Running poll_;
};

}  // namespace brawnik::social
