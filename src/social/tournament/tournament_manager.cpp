/*
 * Gives hosts a static front for the one TournamentManagerService, which holds the state and does
 * the work. The getters for tournaments and results first pass through InitializedState, which
 * logs an error and yields null until the service is initialized. Init, the clock, the online
 * check and the update signal go straight to the service.
 */
#include "social/tournament/tournament_manager.h"

#include "platform/runtime/runtime.h"
#include "services/sdk/tolvane_log.h"
#include "social/tournament/tournament_manager_service.h"

namespace brawnik::social {
namespace {

TournamentManagerService& TheService() { return Service<TournamentManagerService>(); }

// Callers must check for null before using the state, and each turns it into a null answer of its
// own.
const TournamentManagerState* InitializedState() {
  const TournamentManagerState& state = TheService().State();
  if (state.IsInitialized) return &state;
  TolvaneLog::LogError("SocialTournament", "TournamentManager is not initialized.");
  return nullptr;
}

}  // namespace

void TournamentManager::Init(Callback<> onInitialized) { TheService().Init(onInitialized); }

std::shared_ptr<const TournamentList> TournamentManager::GetTournaments() {
  const TournamentManagerState* state = InitializedState();
  return state ? state->Tournaments : nullptr;
}

std::shared_ptr<Tournament> TournamentManager::GetTournamentById(int tournamentId) {
  const TournamentManagerState* state = InitializedState();
  return state ? state->FindTournament(tournamentId) : nullptr;
}

std::shared_ptr<TournamentResult> TournamentManager::GetTournamentResultById(int tournamentId) {
  const TournamentManagerState* state = InitializedState();
  return state ? state->FindLatestResult(tournamentId) : nullptr;
}

std::int64_t TournamentManager::GetServerTime() { return TheService().GetServerTime(); }

void TournamentManager::IsOnline(Callback<bool> onResult) { TheService().IsOnline(onResult); }

// Returned by reference and without the check, so a host can subscribe before it calls Init.
Signal<>& TournamentManager::OnTournamentsUpdated() { return TheService().OnTournamentsUpdated; }

}  // namespace brawnik::social
