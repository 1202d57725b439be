#pragma once

#include <cstdint>

#include "social/core/latest_answer.h"
#include "social/tournament/tournament_data_store.h"
#include "social/tournament/tournament_manager_state.h"

namespace brawnik::social {

// The service behind TournamentManager: the fetch chain, the poll loop, and the refreshes after a join or a claim.
// Chains may overlap, and a slow answer may come after one to a later request. Of each kind of answer only the newest
// is taken, and only the newest stays stored for the offline answers: a late one would mark a run as over that is
// still on, forget a join, or have the queued scores of a run that it lacks deleted.
class TournamentManagerService : public Tracked {
 public:
  TournamentManagerService();

  void Init(Callback<> onInitialized);
  const TournamentManagerState& State() const { return _tournamentManagerState; }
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
  // The newest of a kind of answer that the backend sent. The repository stores each as it comes, a late one too,
  // which then has to give way to the newest again.
  template <class Answer>
  struct NewestSent {
    std::uint64_t request = 0;
    Answer answer;
  };
  template <class Answer>
  static void KeepNewestStored(NewestSent<Answer>& newest, const Answer& answer, std::uint64_t request,
                               void (TournamentDataStore::*store)(const Answer&));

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

  TournamentRepository _tournamentRepository;
  TournamentOps _tournamentOps;
  TournamentManagerState _tournamentManagerState;
  const UpdateConfig _config;
  double _lastServerTimeUpdateTime = 0;
  // Lists of tournaments are judged twice: when they come, and when the answers of their chain are applied.
  LatestAnswer tournamentsAnswer_;
  LatestAnswer appliedTournaments_;
  NewestSent<TournamentsResponse> newestTournaments_;
  NewestSent<MyTournamentsResponse> newestJoinedRuns_;
  NewestSent<MyTournamentResultsResponse> newestResults_;
  LatestAnswer joinedRunsAnswer_;
  LatestAnswer resultsAnswer_;
  Running poll_;
};

}  // namespace brawnik::social
