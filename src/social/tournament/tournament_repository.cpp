/*
 * Stands between the tournament code and the backend, with the local store as a fallback. Reads
 * keep each live answer and give the stored one when none comes, so their callers always get an
 * answer and never an error. Joining, claiming and the match calls pass failures on instead. A
 * score that cannot be delivered is queued in the store, and SyncOfflineScores later sends a run's
 * queue as one batch.
 */
#include "social/tournament/tournament_repository.h"

#include <fmt/format.h>

#include "platform/runtime/clock.h"
#include "platform/runtime/fault.h"
#include "services/sdk/remote_config.h"
#include "services/sdk/tolvane_log.h"
#include "social/core/social_utils.h"
#include "social/tournament/tournament_data_store.h"
#include "social/tournament/tournament_requests.h"

namespace brawnik::social {
namespace {

TournamentDataStore& Stored() { return TournamentDataStore::Instance(); }

// The transport takes an exception in a success handler for a failed request. Here that would answer the caller a
// second time from the store, or queue a score that the backend already has.
template <class... Values>
void HandOn(const Callback<Values...>& callback, const Values&... values) {
  Guarded([&] { CallIfSet(callback, values...); });
}

// `request(onResponse, onError)` makes the routine, `keep(answer)` stores and `recall()` loads.
template <class T, class Request, class Keep, class Recall>
void ReadOfflineFirst(Callback<T> onResponse, Request request, Keep keep, Recall recall) {
  // With nothing stored the caller gets an empty T, not an error. The mark tells
  // TournamentManagerService that this answer is no news from the backend, so it is not kept as
  // the newest one.
  const auto useStored = [=] {
    T stored = recall().value_or(T{});
    stored.isStoredCopy = true;
    HandOn(onResponse, stored);
  };
  // The answer is stored before it is handed on, because the receiver may read the store at once,
  // as the manager does with the list when it syncs scores. A success without a body falls back to
  // the stored answer.
  const auto useLive = [=](const GenericResponse<T>& response) {
    if (!response.data) return useStored();
    keep(*response.data);
    HandOn(onResponse, *response.data);
  };
  // Despite the helper's name the backend is asked first; the store serves only when that brings
  // no data.
  TournamentOps::Start(request(useLive, IgnoringResult(useStored)));
}

template <class T>
ResponseCallback<T> BodyOrEmpty(Callback<T> onResponse) {
  // For a success without a body, the caller gets a default T, such as an empty list of matches.
  return [=](const GenericResponse<T>& response) { CallIfSet(onResponse, response.data.value_or(T{})); };
}

// HTTP has no room for these numbers as a status, so they usually come as the error body's code.
bool SaysRunHasEnded(const HttpResponse& refusal) {
  const auto isEnded = [](std::int64_t code) { return code >= 4002 && code <= 4005; };
  // Either place is enough: status 400 with code 4003 in the body counts as ended, status 400 with
  // code 4001 does not.
  return isEnded(refusal.status) || isEnded(SocialUtils::GetTournamentErrorResponse(refusal).ErrorCode);
}

}  // namespace

void TournamentRepository::GetTournaments(Callback<TournamentsResponse> onResponse) const {
  const auto recall = [] {
    TournamentsResponse stored = Stored().GetTournaments().value_or(TournamentsResponse{});
    // A stored time would set the manager's clock back: a list saved at 1000 and recalled at 5000
    // must not make it 1000 again.
    stored.serverTime = Clock::Now().UnixSeconds();
    return std::optional{stored};
  };
  ReadOfflineFirst(
      onResponse, [&](auto... handlers) { return _tournamentOps.GetTournaments(handlers...); },
      [](const auto& answer) { Stored().SetTournaments(answer); }, recall);
}

void TournamentRepository::GetMyTournaments(Callback<MyTournamentsResponse> onResponse) const {
  ReadOfflineFirst(
      onResponse, [&](auto... handlers) { return _tournamentOps.GetMyTournaments(handlers...); },
      [](const auto& answer) { Stored().SetMyTournamentsResponse(answer); },
      [] { return Stored().GetMyTournamentsResponse(); });
}

void TournamentRepository::GetMyTournamentResults(Callback<MyTournamentResultsResponse> onResponse) const {
  ReadOfflineFirst(
      onResponse, [&](auto... handlers) { return _tournamentOps.GetMyTournamentResults(handlers...); },
      [](const auto& answer) { Stored().SetMyTournamentResults(answer); },
      [] { return Stored().GetMyTournamentResults(); });
}

void TournamentRepository::GetBoard(int tournamentId, int scheduleId,
                                    Callback<TournamentBoardResponse> onResponse) const {
  // The request lambda may capture by reference, since it runs before ReadOfflineFirst returns.
  // The other two run when the answer comes, so they need their own copies of the IDs.
  ReadOfflineFirst(
      onResponse, [&](auto... handlers) { return _tournamentOps.GetBoard(tournamentId, scheduleId, handlers...); },
      [=](const auto& answer) { Stored().SetTournamentBoardResponse(tournamentId, scheduleId, answer); },
      [=] { return Stored().GetTournamentBoardResponse(tournamentId, scheduleId); });
}

void TournamentRepository::JoinTournament(int tournamentId, int scheduleId, int segmentId,
                                          Callback<TournamentJoinResponse> onResponse, ErrorCallback onError) const {
  TournamentOps::Start(
      _tournamentOps.JoinTournament(tournamentId, scheduleId, segmentId, BodyOrEmpty(onResponse), onError));
}

// The body of the answer is dropped; the caller learns only that the claim went through.
void TournamentRepository::ClaimTournament(int tournamentId, int scheduleId, Callback<> onResponse,
                                           ErrorCallback onError) const {
  TournamentOps::Start(_tournamentOps.ClaimTournament(tournamentId, scheduleId, IgnoringResult(onResponse), onError));
}

void TournamentRepository::AddMatch(int tournamentId, int scheduleId, std::vector<ScoreUpdate> updates,
                                    Callback<> onSuccess, ErrorCallback onError) const {
  TournamentOps::Start(
      _tournamentOps.AddMatch(tournamentId, scheduleId, std::move(updates), IgnoringResult(onSuccess), onError));
}

void TournamentRepository::ListMatches(int tournamentId, int scheduleId, Callback<TournamentMatches> onResponse,
                                       ErrorCallback onError) const {
  TournamentOps::Start(_tournamentOps.ListMatches(tournamentId, scheduleId, BodyOrEmpty(onResponse), onError));
}

// `onSuccess` covers two outcomes: the backend's `addedScore` with false, or the given score with
// true when it was queued. `onError` is left for a run that has ended.
void TournamentRepository::AddScore(int tournamentId, int scheduleId, int score, Callback<int, bool> onSuccess,
                                    ErrorCallback onError) const {
  // Queued first and reported second, so the score is already in the store when the caller hears
  // of it.
  const auto queue = [=] {
    Stored().SaveOfflineScore(tournamentId, scheduleId, score);
    HandOn(onSuccess, score, true);
  };
  const auto answered = [=](const GenericResponse<TournamentAddScoreResponse>& response) {
    if (!response.data) return queue();
    HandOn(onSuccess, response.data->addedScore, false);
  };
  const auto refused = [=](const HttpResponse& refusal) {
    // Other refusals, such as a status 500 without one of the ended codes, may pass, so the score
    // waits for a later sync. Once the run is over, its whole queue goes, not just this score.
    if (!SaysRunHasEnded(refusal)) return queue();
    Stored().DeleteOfflineScores(tournamentId, scheduleId);
    CallIfSet(onError, "Tournament has ended");
  };
  const int timeout = RemoteConfig::GetInt("tournament_add_score_timeout", 5);
  TournamentOps::Start(
      _tournamentOps.AddScore(score, tournamentId, scheduleId, timeout, answered, IgnoringResult(queue), refused));
}

void TournamentRepository::SyncOfflineScores(int tournamentId, int scheduleId) const {
  std::vector<PlayerScore> scores;
  for (const auto& queued : Stored().BeginResend(tournamentId, scheduleId)) {
    // Each score keeps the timestamp of its queue entry instead of the time of this send.
    scores.push_back({.Score = queued.Score, .Date = queued.Timestamp, .Online = false});
  }
  if (scores.empty()) return;

  // Once the batch is sent, every outcome has to reach EndResend() to close what BeginResend()
  // opened: true if the backend took the scores, else false. AddScores also reports success when
  // the answer's body cannot be read.
  const auto accepted = [=](const auto&) { Stored().EndResend(tournamentId, scheduleId, true); };
  const auto failed = [=](const std::string& error) {
    Stored().EndResend(tournamentId, scheduleId, false);
    TolvaneLog::LogError("TOURNAMENT", fmt::format("Failed to sync scores for Tournament {}: {}", tournamentId, error));
  };
  const auto refused = [=](const HttpResponse& refusal) {
    // The resend is closed before the queue is deleted, and a refusal for any other reason deletes
    // nothing here.
    Stored().EndResend(tournamentId, scheduleId, false);
    if (SaysRunHasEnded(refusal)) Stored().DeleteOfflineScores(tournamentId, scheduleId);
  };
  const int timeout = RemoteConfig::GetInt("tournament_add_scores_timeout", 5);
  TournamentOps::Start(
      _tournamentOps.AddScores(tournamentId, scheduleId, std::move(scores), timeout, accepted, failed, refused));
}

}  // namespace brawnik::social
