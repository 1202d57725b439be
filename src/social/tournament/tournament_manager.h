#pragma once

#include <cstdint>
#include <memory>

#include "social/tournament/tournament.h"
#include "social/tournament/tournament_result.h"

namespace brawnik::social {

// The current tournaments, the finished runs and the backend's clock, kept fresh by polling. Nothing here fails:
// without the backend, the answers of an earlier run stand in.
struct TournamentManager {
  // Fetches everything, calls `onInitialized` and starts polling. A second call only fetches and calls back.
  static void Init(Callback<> onInitialized);

  // These three give null before Init has completed. A list never changes: read it again after OnTournamentsUpdated.
  static std::shared_ptr<const TournamentList> GetTournaments();
  static std::shared_ptr<Tournament> GetTournamentById(int tournamentId);
  // The tournament's latest finished run.
  static std::shared_ptr<TournamentResult> GetTournamentResultById(int tournamentId);

  // An estimate of the backend's clock, in Unix seconds.
  static std::int64_t GetServerTime();
  static void IsOnline(Callback<bool> onResult);

  // Raised after a poll that found a change, after a join and after a claim.
  static Signal<>& OnTournamentsUpdated();
};

}  // namespace brawnik::social
