#pragma once

#include <vector>

#include "social/tournament/tournament_ops.h"

namespace brawnik::social {

// The tournament client's offline-first access to the backend. It holds no state, and no request refers back to it.
class TournamentRepository {
 public:
  // These never fail: every good answer is stored, and the stored one, or an empty one, stands in for a failure.
  // A list of tournaments that is not live carries the device's time as its server time.
  void GetTournaments(Callback<TournamentsResponse> onResponse) const;
  void GetMyTournaments(Callback<MyTournamentsResponse> onResponse) const;
  void GetMyTournamentResults(Callback<MyTournamentResultsResponse> onResponse) const;
  void GetBoard(int tournamentId, int scheduleId, Callback<TournamentBoardResponse> onResponse) const;

  // These pass their failures on. An answer without a body counts as an empty one.
  void JoinTournament(int tournamentId, int scheduleId, int segmentId, Callback<TournamentJoinResponse> onResponse,
                      ErrorCallback onError) const;
  void ClaimTournament(int tournamentId, int scheduleId, Callback<> onResponse, ErrorCallback onError) const;
  void AddMatch(int tournamentId, int scheduleId, std::vector<ScoreUpdate> updates, Callback<> onSuccess,
                ErrorCallback onError) const;
  void ListMatches(int tournamentId, int scheduleId, Callback<TournamentMatches> onResponse,
                   ErrorCallback onError) const;

  // Fails only when the run has ended. A score that cannot be sent is queued on disk, and reported as added:
  // `onSuccess` hears the added score, and whether it is only queued.
  void AddScore(int tournamentId, int scheduleId, int score, Callback<int, bool> onSuccess,
                ErrorCallback onError) const;
  // Re-sends the run's queue in one request, unless that is already under way.
  void SyncOfflineScores(int tournamentId, int scheduleId) const;

 private:
  TournamentOps _tournamentOps;
};

}  // namespace brawnik::social
