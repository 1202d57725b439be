#pragma once

#include <vector>

#include "social/core/generic_response_ops.h"
#include "social/tournament/tournament_match.h"
#include "social/tournament/tournament_responses.h"

namespace brawnik::social {

struct PlayerScore;

// One signed request for each tournament operation.
class TournamentOps : public GenericResponseOps {
 public:
  // These take "tournament_base_timeout". Status 200 or 201 reaches `onResponse`, perhaps without a body; every
  // failure reaches `onError`, an error status as "Error <code>: <message>".
  Routine GetTournaments(ResponseCallback<TournamentsResponse> onResponse, ErrorCallback onError) const;
  Routine GetMyTournaments(ResponseCallback<MyTournamentsResponse> onResponse, ErrorCallback onError) const;
  Routine GetMyTournamentResults(ResponseCallback<MyTournamentResultsResponse> onResponse, ErrorCallback onError) const;
  Routine GetBoard(int tournamentId, int scheduleId, ResponseCallback<TournamentBoardResponse> onResponse,
                   ErrorCallback onError) const;
  Routine JoinTournament(int tournamentId, int scheduleId, int segmentId,
                         ResponseCallback<TournamentJoinResponse> onResponse, ErrorCallback onError) const;
  Routine ClaimTournament(int tournamentId, int scheduleId, ResponseCallback<TournamentFinishResponse> onResponse,
                          ErrorCallback onError) const;
  Routine AddMatch(int tournamentId, int scheduleId, std::vector<ScoreUpdate> scoreUpdates,
                   ResponseCallback<RawJson> onResponse, ErrorCallback onError) const;
  Routine ListMatches(int tournamentId, int scheduleId, ResponseCallback<TournamentMatches> onResponse,
                      ErrorCallback onError) const;

  // These hand every outcome on as it is, since the offline queue has its own rules for them.
  Routine AddScore(int score, int tournamentId, int scheduleId, int timeout,
                   ResponseCallback<TournamentAddScoreResponse> onResponse, ErrorCallback onError,
                   AnswerCallback onFailedResponse) const;
  Routine AddScores(int tournamentId, int scheduleId, std::vector<PlayerScore> playerScores, int timeout,
                    ResponseCallback<TournamentBulkAddScoresResponse> onResponse, ErrorCallback onError,
                    AnswerCallback onFailedResponse) const;

  // Starts by itself.
  void TournamentHealthCheck(Callback<> onSuccess, Callback<> onError) const;
};

}  // namespace brawnik::social
