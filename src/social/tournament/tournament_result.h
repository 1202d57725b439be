#pragma once

#include "platform/runtime/signal.h"
#include "social/tournament/tournament_repository.h"

namespace brawnik::social {

// A finished run that the player may claim. A request reports back even when the object is gone by then.
class TournamentResult {
 public:
  explicit TournamentResult(const social::TournamentData& data) : TournamentData(data) {}

  // Raised with the tournament id and the schedule id after every successful claim, following the claim's own callback.
  static Signal<int, int>& OnTournamentClaimed();

  int TournamentId() const { return TournamentData.tournamentID; }

  // Never fails: without the backend it gives the stored rows, or none.
  void GetBoard(Callback<TournamentBoard> onResponse) const;
  void Claim(Callback<> onResponse, ErrorCallback onError) const;

  social::TournamentData TournamentData;

 private:
  TournamentRepository _tournamentRepository;
};

}  // namespace brawnik::social
