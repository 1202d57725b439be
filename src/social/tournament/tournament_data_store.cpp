/*
 * Saves whole tournament answers as records and reads them back, each save replacing the record
 * under its key. The lists and results have one fixed key each, while a board's key also carries
 * its run's ids, so boards of several runs are kept side by side. These setters do not call
 * Store::Flush themselves, as the score queues do.
 */
#include "social/tournament/tournament_data_store.h"

#include <fmt/format.h>

#include "platform/runtime/runtime.h"

namespace brawnik::social {

// The marks of re-sends in flight live in this object's memory, so callers must share the one
// instance for them to exclude each other.
TournamentDataStore& TournamentDataStore::Instance() { return Service<TournamentDataStore>(); }

void TournamentDataStore::SetTournaments(const TournamentsResponse& response) {
  Save(TournamentResponseDataStoreKey, response);
}

std::optional<TournamentsResponse> TournamentDataStore::GetTournaments() const {
  return Load<TournamentsResponse>(TournamentResponseDataStoreKey);
}

void TournamentDataStore::SetMyTournamentsResponse(const MyTournamentsResponse& response) {
  Save(MyTournamentsResponseDataStoreKey, response);
}

std::optional<MyTournamentsResponse> TournamentDataStore::GetMyTournamentsResponse() const {
  return Load<MyTournamentsResponse>(MyTournamentsResponseDataStoreKey);
}

void TournamentDataStore::SetMyTournamentResults(const MyTournamentResultsResponse& response) {
  Save(MyTournamentResultsDataStoreKey, response);
}

std::optional<MyTournamentResultsResponse> TournamentDataStore::GetMyTournamentResults() const {
  return Load<MyTournamentResultsResponse>(MyTournamentResultsDataStoreKey);
}

void TournamentDataStore::SetTournamentBoardResponse(int tournamentId, int scheduleId,
                                                     const TournamentBoardResponse& response) {
  Save(PrepareBoardPrefKey(tournamentId, scheduleId), response);
}

std::optional<TournamentBoardResponse> TournamentDataStore::GetTournamentBoardResponse(int tournamentId,
                                                                                       int scheduleId) const {
  return Load<TournamentBoardResponse>(PrepareBoardPrefKey(tournamentId, scheduleId));
}

std::string TournamentDataStore::PrepareBoardPrefKey(int tournamentId, int scheduleId) {
  // Run 3 of tournament 12 gives "TournamentBoardResponseKey-12-3". The separator keeps it apart
  // from run 23 of tournament 1.
  return fmt::format("{}-{}-{}", TournamentBoardResponseStoreKey, tournamentId, scheduleId);
}

}  // namespace brawnik::social
