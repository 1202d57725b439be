/*
 * Turns each tournament operation into a request body, an endpoint and a set of handlers. The
 * operations return a Routine that the caller has to start, except the health check, which starts
 * its own. Most go through MakeRequest, which folds every failure into one error callback. The two
 * that add scores bypass it, because their caller must tell a refusal by the backend from a
 * request that got no usable answer.
 */
#include "social/tournament/tournament_ops.h"

#include "services/sdk/remote_config.h"
#include "social/core/health_check.h"
#include "social/tournament/tournament_requests.h"

namespace brawnik::social {
namespace {

// T follows from the type of `onResponse`. The error callback is passed on three times, for an
// unwanted status, for a failed request and for a refusal, so the caller has a single place for
// failures. The timeout is read anew for each request.
template <class T, class Body>
Routine MakeRequest(const std::string& url, const Body& body, ResponseCallback<T> onResponse, ErrorCallback onError) {
  using Ops = GenericResponseOps;
  return Ops::Post(url, body, Ops::CheckingStatus(onResponse, onError), onError, Ops::ReportingCodeAndMessage(onError),
                   RemoteConfig::GetInt("tournament_base_timeout", 30));
}

}  // namespace

Routine TournamentOps::GetTournaments(ResponseCallback<TournamentsResponse> onResponse, ErrorCallback onError) const {
  // The request takes no arguments, so nothing here narrows the list to a tournament or a
  // schedule.
  return MakeRequest(Endpoints().TournamentsAll, GeneralTournamentRequest{}, onResponse, onError);
}

Routine TournamentOps::GetMyTournaments(ResponseCallback<MyTournamentsResponse> onResponse,
                                        ErrorCallback onError) const {
  return MakeRequest(Endpoints().TournamentsMine, GeneralTournamentRequest{}, onResponse, onError);
}

Routine TournamentOps::GetMyTournamentResults(ResponseCallback<MyTournamentResultsResponse> onResponse,
                                              ErrorCallback onError) const {
  return MakeRequest(Endpoints().TournamentsResult, GeneralTournamentRequest{}, onResponse, onError);
}

Routine TournamentOps::GetBoard(int tournamentId, int scheduleId, ResponseCallback<TournamentBoardResponse> onResponse,
                                ErrorCallback onError) const {
  const TournamentRequest request{tournamentId, scheduleId};
  return MakeRequest(Endpoints().TournamentGetBoardEp, request, onResponse, onError);
}

Routine TournamentOps::JoinTournament(int tournamentId, int scheduleId, int segmentId,
                                      ResponseCallback<TournamentJoinResponse> onResponse,
                                      ErrorCallback onError) const {
  // The inner braces fill the part that the tournament requests share, the outer ones add what is
  // special to this one. All are plain ints, so the compiler would not notice a swap.
  const TournamentJoinRequest request{{tournamentId, scheduleId}, segmentId};
  return MakeRequest(Endpoints().TournamentJoinEp, request, onResponse, onError);
}

Routine TournamentOps::ClaimTournament(int tournamentId, int scheduleId,
                                       ResponseCallback<TournamentFinishResponse> onResponse,
                                       ErrorCallback onError) const {
  const TournamentFinishRequest request{tournamentId, scheduleId};
  return MakeRequest(Endpoints().TournamentClaimEp, request, onResponse, onError);
}

Routine TournamentOps::AddMatch(int tournamentId, int scheduleId, std::vector<ScoreUpdate> scoreUpdates,
                                ResponseCallback<RawJson> onResponse, ErrorCallback onError) const {
  // The updates are moved into the request, which spares a copy of the vector.
  const TournamentAddMatchRequest request{{tournamentId, scheduleId}, std::move(scoreUpdates)};
  return MakeRequest(Endpoints().TournamentAddMatchEp, request, onResponse, onError);
}

Routine TournamentOps::ListMatches(int tournamentId, int scheduleId, ResponseCallback<TournamentMatches> onResponse,
                                   ErrorCallback onError) const {
  const TournamentListMatchesRequest request{tournamentId, scheduleId};
  return MakeRequest(Endpoints().TournamentListMatchesEp, request, onResponse, onError);
}

// `score` comes first here but last in TournamentRepository::AddScore, and the compiler accepts
// the three ints in any order.
Routine TournamentOps::AddScore(int score, int tournamentId, int scheduleId, int timeout,
                                ResponseCallback<TournamentAddScoreResponse> onResponse, ErrorCallback onError,
                                AnswerCallback onFailedResponse) const {
  const TournamentAddScoreRequest request{{tournamentId, scheduleId}, score};
  // Without MakeRequest's wrappers a refusal reaches `onFailedResponse` as the whole HttpResponse,
  // whose body the caller searches for an error code.
  return Post(Endpoints().TournamentAddScoreEp, request, onResponse, onError, onFailedResponse, timeout);
}

Routine TournamentOps::AddScores(int tournamentId, int scheduleId, std::vector<PlayerScore> playerScores, int timeout,
                                 ResponseCallback<TournamentBulkAddScoresResponse> onResponse, ErrorCallback onError,
                                 AnswerCallback onFailedResponse) const {
  const TournamentAddScoresRequest request{{tournamentId, scheduleId}, std::move(playerScores)};
  // The backend has counted the scores once it answers with success, so an answer whose body cannot be read must not
  // keep them for another send.
  const auto accepted = [onResponse](const HttpResponse& answer) {
    std::optional<TournamentBulkAddScoresResponse> body;
    // When parsing throws, `body` stays empty and `onResponse` still runs, with the status but no
    // data. Only JsonError is caught here.
    try {
      body = FromJson<std::optional<TournamentBulkAddScoresResponse>>(answer.body);
    } catch (const JsonError&) {
    }
    CallIfSet(onResponse, GenericResponse<TournamentBulkAddScoresResponse>{answer.status, "", false, false, body});
  };
  // This call hands over the answer unparsed, which lets `accepted` do the reading itself; the
  // request body therefore has to be turned into JSON here as well.
  return SignedTransport().PostUnreadSocial(Endpoints().TournamentAddScoresEp, PrepareBodyJson(request), accepted,
                                            onError, timeout, onFailedResponse);
}

void TournamentOps::TournamentHealthCheck(Callback<> onSuccess, Callback<> onError) const {
  // The callbacks are captured by copy, since the check can finish after this method has returned.
  Start(CheckServerHealth("tournament_health_check_timeout", "TOURNAMENT",
                          [=](bool healthy) { CallIfSet(healthy ? onSuccess : onError); }));
}

}  // namespace brawnik::social
