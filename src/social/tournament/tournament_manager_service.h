#pragma once

#include <cstdint>

#include "social/tournament/tournament_manager_state.h"

namespace brawnik::social {

// The service behind TournamentManager: the fetch chain, the poll loop, and the refreshes after a join or a claim.
// Chains may overlap; each applies its own answers, and the last to finish wins.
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
  void FetchPlayersRuns(const TournamentsResponse& all, Callback<> onApplied);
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
  Running poll_;
};

}  // namespace brawnik::social
