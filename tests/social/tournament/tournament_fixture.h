#pragma once

#include "social/social_fixture.h"
#include "social/tournament/tournament_data_store.h"
#include "social/tournament/tournament_manager.h"

namespace brawnik::social {

// The backend runs tournament 1 in schedule 10; its clock stands at kNow.
class TournamentTest : public SocialTest {
 protected:
  static constexpr int kNow = 1'000'000;

  TournamentTest() { SetRun(1, 10); }

  void SetRun(int id, int scheduleId, TournamentState state = TournamentState::Running, int endsIn = 3600) {
    backend.Call("set_tournament", {{"id", id},
                                    {"schedule_id", scheduleId},
                                    {"state", state},
                                    {"start_date", kNow + endsIn - 3000},
                                    {"end_date", kNow + endsIn}});
  }

  // Starts the client and the tournaments, whose updates are heard as "updated".
  void StartTournaments() {
    StartClient();
    TournamentManager::OnTournamentsUpdated().Connect(Hear("updated"));
    TournamentManager::Init(Hear("ready"));
    ASSERT_THAT(Heard(), testing::ElementsAre("started", "ready"));
  }

  std::shared_ptr<Tournament> StartAndJoin() {
    StartTournaments();
    const auto tournament = TournamentManager::GetTournamentById(1);
    tournament->Join({}, {});
    Heard();
    return tournament;
  }

  void Poll(double seconds = 30) {
    runtime->Step(seconds);
    PumpUntilIdle();
  }

  // Starts the next poll and lets it run until its request to `path` has arrived, whose answer the backend holds back.
  void PollHeldAt(std::string_view path) {
    backend.Script(path, {.hold = true, .times = 1});
    const std::size_t asked = backend.Received(path).size();
    runtime->Step(30);
    PumpUntilReceived(path, asked + 1);
  }

  // Of the first run.
  int BackendTotal() { return backend.Call("tournament_scores", {{"id", 1}, {"schedule_id", 10}}).at(kMe); }
  static std::vector<int> Queued() {
    std::vector<int> scores;
    for (const auto& queued : TournamentDataStore::Instance().GetOfflineScores(1, 10)) scores.push_back(queued.Score);
    return scores;
  }
};

}  // namespace brawnik::social
