#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "social/tournament/tournament.h"
#include "social/tournament/tournament_result.h"

namespace brawnik::social {

// What the client knows of the tournaments, and how each of the backend's answers changes that. The lists are replaced
// and never edited, while the objects in them are kept, because a host may hold either.
struct TournamentManagerState {
  std::shared_ptr<Tournament> FindTournament(int tournamentId) const;
  std::shared_ptr<TournamentResult> FindLatestResult(int tournamentId) const;

  // True when `listed` adds, drops or changes a tournament.
  bool CheckTournamentStates(std::span<const TournamentData> listed) const;
  // Of the run, its dates and its state: what a host can see change.
  static bool AreTournamentDatasEqual(const TournamentData& a, const TournamentData& b);
  // A tournament that is no longer listed is marked as completed; one in a new run is no longer joined.
  void UpdateTournaments(std::span<const TournamentData> listed);
  void ProcessJoinedTournaments(std::span<const TournamentAndScheduleId> entries);
  void UpdateResults(std::span<const TournamentData> finished);

  std::shared_ptr<const TournamentList> Tournaments = std::make_shared<TournamentList>();
  std::vector<std::shared_ptr<TournamentResult>> TournamentResults;
  std::int64_t ServerTime = 0;  // Unix seconds, as last received.
  bool IsInitialized = false;
};

}  // namespace brawnik::social
