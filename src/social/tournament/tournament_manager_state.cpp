/*
 * Compares the backend's lists with what the client holds and merges them in. Tournaments are
 * matched by ID alone, so one object lives on through new schedules, while joins and results are
 * matched by the whole run. The service calls the check first and merges only when it reports a
 * difference.
 */
#include "social/tournament/tournament_manager_state.h"

#include <algorithm>

namespace brawnik::social {
namespace {

bool IsListed(const Tournament& tournament, std::span<const TournamentData> listed) {
  return std::ranges::find(listed, tournament.TournamentId(), &TournamentData::tournamentID) != listed.end();
}

}  // namespace

std::shared_ptr<Tournament> TournamentManagerState::FindTournament(int tournamentId) const {
  const auto found = std::ranges::find(*Tournaments, tournamentId, &Tournament::TournamentId);
  return found == Tournaments->end() ? nullptr : *found;
}

std::shared_ptr<TournamentResult> TournamentManagerState::FindLatestResult(int tournamentId) const {
  std::shared_ptr<TournamentResult> latest;
  for (const auto& result : TournamentResults) {
    if (result->TournamentId() != tournamentId) continue;
    // The highest schedule wins, whatever the order: 4, 9, 6 gives 9. Without a match the pointer
    // stays null.
    if (!latest || result->TournamentData.scheduleID > latest->TournamentData.scheduleID) latest = result;
  }
  return latest;
}

bool TournamentManagerState::CheckTournamentStates(std::span<const TournamentData> listed) const {
  const auto isDropped = [&](const auto& tournament) { return !IsListed(*tournament, listed); };
  const auto isNewOrChanged = [&](const TournamentData& data) {
    const auto current = FindTournament(data.tournamentID);
    return !current || !AreTournamentDatasEqual(current->TournamentData, data);
  };
  // Two passes are needed, because walking `listed` alone cannot show what is missing from it. A
  // mere change of order is no difference.
  return std::ranges::any_of(*Tournaments, isDropped) || std::ranges::any_of(listed, isNewOrChanged);
}

bool TournamentManagerState::AreTournamentDatasEqual(const TournamentData& a, const TournamentData& b) {
  // A difference in any other field does not start an update by itself; it comes in with the next
  // one.
  return a.tournamentID == b.tournamentID && a.scheduleID == b.scheduleID && a.startDateUnix == b.startDateUnix &&
         a.endDateUnix == b.endDateUnix && a.tournamentState == b.tournamentState;
}

void TournamentManagerState::UpdateTournaments(std::span<const TournamentData> listed) {
  for (const auto& tournament : *Tournaments) {
    // Done while the old list is still in place, since a dropped object is in no later list but a
    // host may still hold it.
    if (!IsListed(*tournament, listed)) tournament->TournamentData.tournamentState = TournamentState::Completed;
  }
  TournamentList updated;
  for (const TournamentData& data : listed) {
    auto tournament = FindTournament(data.tournamentID);
    if (!tournament) tournament = std::make_shared<Tournament>(data);
    // Must come before the data is overwritten, or the old schedule is lost and a join of schedule
    // 7 would carry over to 8.
    if (tournament->TournamentData.scheduleID != data.scheduleID) tournament->HasJoined = false;
    tournament->TournamentData = data;
    updated.push_back(std::move(tournament));
  }
  Tournaments = std::make_shared<const TournamentList>(std::move(updated));
}

void TournamentManagerState::ProcessJoinedTournaments(std::span<const TournamentAndScheduleId> entries) {
  for (const auto& tournament : *Tournaments) {
    // Also clears the flag of each tournament whose present run has no entry.
    tournament->HasJoined = std::ranges::find(entries, tournament->TournamentData.Run()) != entries.end();
  }
}

void TournamentManagerState::UpdateResults(std::span<const TournamentData> finished) {
  const auto runOf = [](const auto& result) { return result->TournamentData.Run(); };
  std::vector<std::shared_ptr<TournamentResult>> updated;
  for (const TournamentData& data : finished) {
    const auto known = std::ranges::find(TournamentResults, data.Run(), runOf);
    // A known run keeps its object and gets fresh data; a run that `finished` lacks falls out of
    // the list.
    updated.push_back(known == TournamentResults.end() ? std::make_shared<TournamentResult>(data) : *known);
    updated.back()->TournamentData = data;
  }
  TournamentResults = std::move(updated);
}

}  // namespace brawnik::social
