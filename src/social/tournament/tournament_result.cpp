/*
 * Claims a finished run and fetches its board, by passing the run's two ids to the repository and
 * wrapping the caller's callbacks.
 */
#include "social/tournament/tournament_result.h"

#include "platform/runtime/runtime.h"
#include "social/tournament/tournament_events.h"

namespace brawnik::social {

Signal<int, int>& TournamentResult::OnTournamentClaimed() { return Service<TournamentEvents>().claimed; }

void TournamentResult::GetBoard(Callback<TournamentBoard> onResponse) const {
  // The lambda holds a copy of the callback and nothing of this object.
  _tournamentRepository.GetBoard(TournamentId(), TournamentData.scheduleID,
                                 [=](const auto& board) { CallIfSet(onResponse, board.boardPlayers); });
}

void TournamentResult::Claim(Callback<> onResponse, ErrorCallback onError) const {
  // Any other state is refused at once, without a request.
  if (TournamentData.tournamentState != TournamentState::Completed) {
    return CallIfSet(onError, "Tournament is not completed.");
  }
  // Copied out because the answer may come after this object is gone.
  const TournamentAndScheduleId run = TournamentData.Run();
  const auto claimed = [=] {
    CallIfSet(onResponse);
    OnTournamentClaimed()(run.tournamentId, run.scheduleId);
  };
  _tournamentRepository.ClaimTournament(run.tournamentId, run.scheduleId, claimed, onError);
}

}  // namespace brawnik::social
