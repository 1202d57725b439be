/*
 * Turns a host's actions on a tournament into repository requests. Joining and adding check the
 * run's state first, while reading matches or the board does not. Answers arrive through callbacks
 * that hold copies or a Handle, so they do not depend on the object still being there. Adding a
 * score has a second step: it reads the board and, where that board lacks the score, adds it to
 * the local player's row and stores the result.
 */
#include "social/tournament/tournament.h"

#include <algorithm>

#include "platform/runtime/runtime.h"
#include "social/core/social.h"
#include "social/tournament/tournament_data_store.h"
#include "social/tournament/tournament_events.h"
#include "social/tournament/tournament_manager.h"

namespace brawnik::social {
namespace {

// So that a board read without a connection shows the score too.
void AddToStoredBoard(TournamentAndScheduleId run, TournamentBoardResponse board, int addedScore) {
  // The board is a by-value copy, so changing a row here leaves the caller's answer as it was.
  // Without a row for the local player nothing is stored.
  const std::string socialId = Social::Instance().GetPlayer().socialId;
  for (BoardPlayer& row : board.boardPlayers) {
    if (row.socialId != socialId) continue;
    row.AddScore(addedScore);
    TournamentDataStore::Instance().SetTournamentBoardResponse(run.tournamentId, run.scheduleId, board);
  }
}

}  // namespace

Signal<>& Tournament::OnTournamentJoined() { return Service<TournamentEvents>().joined; }

std::int64_t Tournament::GetRemainingSeconds() const {
  if (!IsRunning() && TournamentData.tournamentState != TournamentState::Pending) return 0;
  const double left = static_cast<double>(IsRunning() ? EndTime() : StartTime()) - TournamentManager::GetServerTime();
  // The estimated clock can pass the end before the state changes, so a negative rest becomes 0. A
  // running run that ends at 1000 gives 60 at clock 940 and 0 at 1005.
  return Saturate<std::int64_t>(std::max(left, 0.0));
}

void Tournament::Join(Callback<TournamentBoard> onResponse, ErrorCallback onError, int segmentId) {
  if (!IsRunning()) return CallIfSet(onError, "Tournament is not in a running state.");

  const auto joined = [self = Handle<Tournament>{this}, onResponse](const TournamentJoinResponse& answer) {
    // The flag is set before the event and the callback, so a handler that looks at this
    // tournament already sees it as joined.
    if (self) self->HasJoined = true;
    OnTournamentJoined()();
    CallIfSet(onResponse, answer.boardPlayers);
  };
  _tournamentRepository.JoinTournament(TournamentId(), TournamentData.scheduleID, segmentId, joined, onError);
}

void Tournament::AddScore(int score, Callback<> onResponse, ErrorCallback onError) {
  // The ids are copied first because the object can move on to its next run while a request is
  // under way. The answer, and the deletion after onError, must still concern this run.
  const TournamentAndScheduleId run = TournamentData.Run();
  if (!HasJoined || !IsRunning()) {
    CallIfSet(onError, "Cannot add score to this tournament.");
    return TournamentDataStore::Instance().DeleteOfflineScores(run.tournamentId, run.scheduleId);
  }

  // A queued score is missing even from a live board, and a sent one is missing from a stored
  // copy, so either case needs the score added locally.
  const auto added = [repository = _tournamentRepository, run, onResponse](int addedScore, bool isQueued) {
    repository.GetBoard(run.tournamentId, run.scheduleId, [=](const TournamentBoardResponse& board) {
      // A live board already counts a score that the backend has taken, and has just been stored as it is.
      if (isQueued || board.isStoredCopy) AddToStoredBoard(run, board, addedScore);
      CallIfSet(onResponse);
    });
  };
  _tournamentRepository.AddScore(run.tournamentId, run.scheduleId, score, added, onError);
}

void Tournament::AddMatch(std::vector<ScoreUpdate> scoreUpdates, Callback<> onResponse, ErrorCallback onError) {
  // Unlike a refused score, a refused match leaves the offline queue alone.
  if (!HasJoined || !IsRunning()) return CallIfSet(onError, "Cannot add match to this tournament.");
  _tournamentRepository.AddMatch(TournamentId(), TournamentData.scheduleID, std::move(scoreUpdates), onResponse,
                                 onError);
}

void Tournament::ListMatches(Callback<TournamentMatches> onResponse, ErrorCallback onError) const {
  _tournamentRepository.ListMatches(TournamentId(), TournamentData.scheduleID, onResponse, onError);
}

// Only the rows are handed on, so the caller cannot tell a stored copy from a live board.
void Tournament::GetBoard(Callback<TournamentBoard> onResponse) const {
  _tournamentRepository.GetBoard(TournamentId(), TournamentData.scheduleID,
                                 [=](const auto& board) { CallIfSet(onResponse, board.boardPlayers); });
}

void Tournament::MapJson(JsonMapper& json) {
  json("TournamentData", TournamentData);
  json("HasJoined", HasJoined);
}

}  // namespace brawnik::social
