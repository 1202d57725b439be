/*
 * Keeps the client's picture of tournaments in step with the backend. Init runs a first fetch and
 * then starts a poll. Each fetch asks for the list, and only a list that differs from the state
 * goes on to ask for joined runs and results before all of it is applied. Every request gets a
 * number that travels with its answer, so a late answer can be turned away. Joins and claims
 * refresh just their own part under the same numbering.
 */
#include "social/tournament/tournament_manager_service.h"

#include <algorithm>

#include "platform/runtime/fault.h"
#include "platform/runtime/math.h"
#include "services/sdk/remote_config.h"
#include "services/sdk/tolvane_core.h"
#include "social/tournament/tournament_data_store.h"

namespace brawnik::social {
namespace {

// An interval that is not positive would send a request on every frame.
float RemoteInterval(std::string_view key, float fallback) {
  const float seconds = RemoteConfig::GetFloat(key, fallback);
  return seconds > 0 ? seconds : fallback;
}

}  // namespace

TournamentManagerService::TournamentManagerService()
    : _config{.CheckInterval = RemoteInterval("tournament_update_interval", 30),
              .EndingSoonInterval = RemoteInterval("tournament_ending_soon_update_interval", 5)} {
  TournamentResult::OnTournamentClaimed().Connect(*this, [this](int, int) { HandleTournamentClaimed(); });
  Tournament::OnTournamentJoined().Connect(*this, [this] { HandleTournamentJoined(); });
}

void TournamentManagerService::Init(Callback<> onInitialized) {
  // A change that a later Init finds is announced like a poll's, since no poll would find it again.
  FetchTournamentData(!_tournamentManagerState.IsInitialized, [=, this] {
    // The flag must be up before the poll starts, since the routine's loop tests it first and
    // would end at once. A later Init finds `poll_` set and starts no second loop.
    _tournamentManagerState.IsInitialized = true;
    Guarded([&] { CallIfSet(onInitialized); });
    if (!poll_) poll_ = TolvaneCore::Instance->Start(UpdateTournamentsRoutine());
  });
}

std::int64_t TournamentManagerService::GetServerTime() const {
  // Whole seconds since the last answer are added to its time: 1000 received 12.9 seconds ago
  // gives 1012. Before the first answer both stored values are 0.
  const double elapsed = std::trunc(static_cast<float>(Clock::RealTime() - _lastServerTimeUpdateTime));
  return Saturate<std::int64_t>(_tournamentManagerState.ServerTime + elapsed);
}

void TournamentManagerService::IsOnline(Callback<bool> onResult) const {
  _tournamentOps.TournamentHealthCheck([=] { CallIfSet(onResult, true); }, [=] { CallIfSet(onResult, false); });
}

Routine TournamentManagerService::UpdateTournamentsRoutine() {
  while (_tournamentManagerState.IsInitialized) {
    // The fetch is not awaited, so the interval runs from the sending, and a slow answer can still
    // be out when the next request goes.
    FetchTournamentData(false, nullptr);
    co_await RealSeconds(GetUpdateInterval());
  }
}

float TournamentManagerService::GetUpdateInterval() const {
  const auto isEndingSoon = [&](const auto& tournament) {
    // Measured from the last received time, not from GetServerTime(). With intervals of 30 and 5,
    // an end at 1020 seen at 1000 leaves 20 and polls every 5 seconds; an end already past leaves
    // less than 1 and does not count.
    const double left = static_cast<double>(tournament->EndTime()) - _tournamentManagerState.ServerTime;
    return left >= 1 && left <= _config.CheckInterval;
  };
  return std::ranges::any_of(*_tournamentManagerState.Tournaments, isEndingSoon) ? _config.EndingSoonInterval
                                                                                 : _config.CheckInterval;
}

void TournamentManagerService::FetchTournamentData(bool isInitialFetch, Callback<> onComplete) {
  const auto announce = [=, this] {
    if (!isInitialFetch) OnTournamentsUpdated.RaiseGuarded();
    CallIfSet(onComplete);
  };
  const std::uint64_t request = tournamentsAnswer_.Send();
  _tournamentRepository.GetTournaments([=, this](const TournamentsResponse& all) {
    KeepNewestStored(newestTournaments_, all, request, &TournamentDataStore::SetTournaments);
    // An overtaken list is dropped, but `onComplete` still runs; otherwise an Init whose answer
    // came late would never report or start the poll.
    if (!tournamentsAnswer_.Take(request)) return CallIfSet(onComplete);
    if (_tournamentManagerState.CheckTournamentStates(all.tournaments)) {
      FetchPlayersRuns(all, request, announce);
    } else {
      // Taking the number here also blocks an older chain that still waits for its other answers:
      // if list 5 matches the state, the changed list 4 can no longer be applied.
      if (appliedTournaments_.Take(request)) SetServerTime(all.serverTime);
      CallIfSet(onComplete);
    }
    SyncOfflineScores();
  });
}

template <class Answer>
void TournamentManagerService::KeepNewestStored(NewestSent<Answer>& newest, const Answer& answer, std::uint64_t request,
                                                void (TournamentDataStore::*store)(const Answer&)) {
  if (answer.isStoredCopy) return;
  // The repository has already stored this late answer over the newer one. If 5 came before 4, the
  // answer to 5 is written back here.
  if (request < newest.request) return (TournamentDataStore::Instance().*store)(newest.answer);
  newest = {request, answer};
}

// Nothing is applied until all three answers are in, so a host never sees a new list with the old joins.
void TournamentManagerService::FetchPlayersRuns(const TournamentsResponse& all, std::uint64_t listRequest,
                                                Callback<> onApplied) {
  const std::uint64_t joinedRequest = joinedRunsAnswer_.Send();
  // The capture copies `all`, and the inner one copies `mine`, because both are references that
  // need not outlive the callback they came in.
  _tournamentRepository.GetMyTournaments([=, this](const MyTournamentsResponse& mine) {
    KeepNewestStored(newestJoinedRuns_, mine, joinedRequest, &TournamentDataStore::SetMyTournamentsResponse);
    const std::uint64_t resultsRequest = resultsAnswer_.Send();
    _tournamentRepository.GetMyTournamentResults([=, this](const MyTournamentResultsResponse& finished) {
      KeepNewestStored(newestResults_, finished, resultsRequest, &TournamentDataStore::SetMyTournamentResults);
      // The list goes first, since joined runs are matched against the tournaments and schedules
      // that it sets.
      if (appliedTournaments_.Take(listRequest)) UpdateTournamentState(all);
      ApplyJoinedRuns(mine, joinedRequest, SIZE_MAX);
      ApplyResults(finished, resultsRequest);
      onApplied();
    });
  });
}

// An answer without an entry leaves every tournament as it was.
void TournamentManagerService::ApplyJoinedRuns(const MyTournamentsResponse& mine, std::uint64_t request,
                                               std::size_t boards) {
  // Take() comes before the test for entries, so even an empty answer counts as the newest and
  // turns older ones away.
  if (!joinedRunsAnswer_.Take(request) || mine.myTournamentIds.empty()) return;
  _tournamentManagerState.ProcessJoinedTournaments(mine.myTournamentIds);
  FetchBoardsForJoinedTournaments(boards);
}

void TournamentManagerService::ApplyResults(const MyTournamentResultsResponse& finished, std::uint64_t request) {
  // Unlike the joined runs, an empty answer is applied and clears the results.
  if (resultsAnswer_.Take(request)) _tournamentManagerState.UpdateResults(finished.myTournamentResults);
}

void TournamentManagerService::UpdateTournamentState(const TournamentsResponse& all) {
  _tournamentManagerState.UpdateTournaments(all.tournaments);
  SetServerTime(all.serverTime);
}

void TournamentManagerService::SetServerTime(std::int64_t serverTime) {
  _tournamentManagerState.ServerTime = serverTime;
  _lastServerTimeUpdateTime = Clock::RealTime();
}

void TournamentManagerService::FetchBoardsForJoinedTournaments(std::size_t most) const {
  for (const auto& tournament : *_tournamentManagerState.Tournaments) {
    if (!tournament->HasJoined) continue;
    tournament->GetBoard(nullptr);
    // `most` must be at least 1: a 0 would wrap round to SIZE_MAX and lift the limit.
    if (--most == 0) return;
  }
}

void TournamentManagerService::SyncOfflineScores() const {
  TournamentDataStore& store = TournamentDataStore::Instance();
  const std::optional<TournamentsResponse> stored = store.GetTournaments();
  // Without a list nothing says that a run is over, so every queue waits for one.
  if (!stored) return;

  for (const TournamentAndScheduleId run : store.GetAllOfflineScoreTournaments()) {
    const auto isRunning = [&](const TournamentData& data) {
      return data.Run() == run && data.tournamentState == TournamentState::Running;
    };
    // Tournament and schedule must both match. Scores queued for schedule 7 are deleted once the
    // stored list has that tournament only under schedule 8, or not at all.
    if (std::ranges::any_of(stored->tournaments, isRunning)) {
      _tournamentRepository.SyncOfflineScores(run.tournamentId, run.scheduleId);
    } else {
      store.DeleteOfflineScores(run.tournamentId, run.scheduleId);
    }
  }
}

void TournamentManagerService::HandleTournamentJoined() {
  // Numbered together with the fetch chain's requests, so joined runs that a chain asked for
  // before the join cannot undo this newer answer once it is taken.
  const std::uint64_t request = joinedRunsAnswer_.Send();
  _tournamentRepository.GetMyTournaments([=, this](const MyTournamentsResponse& mine) {
    KeepNewestStored(newestJoinedRuns_, mine, request, &TournamentDataStore::SetMyTournamentsResponse);
    ApplyJoinedRuns(mine, request, 1);
    OnTournamentsUpdated.RaiseGuarded();
  });
}

void TournamentManagerService::HandleTournamentClaimed() {
  const std::uint64_t request = resultsAnswer_.Send();
  _tournamentRepository.GetMyTournamentResults([=, this](const MyTournamentResultsResponse& finished) {
    KeepNewestStored(newestResults_, finished, request, &TournamentDataStore::SetMyTournamentResults);
    ApplyResults(finished, request);
    OnTournamentsUpdated.RaiseGuarded();
  });
}

}  // namespace brawnik::social
