/*
 * Follows tournaments through the manager: joining, scoring, matches, completion and claiming, and
 * the polling that keeps the list current. The tests change runs in the backend, step the
 * runtime's clock to trigger a poll and then check the events heard and the objects handed out.
 * Several hold on to a Tournament across polls, since the manager updates that same object in
 * place. Others cover late answers, the clock, refused calls and objects dropped before their
 * answer.
 */
#include "services/sdk/remote_config.h"
#include "social/tournament/tournament_fixture.h"
#include "social/tournament/tournament_manager_ops.h"

namespace brawnik::social {
namespace {

using namespace testing;
using enum TournamentState;

using Tournaments = TournamentTest;

TEST_F(Tournaments, ArePlayedFromJoinToClaim) {
  SetRun(2, 20);
  StartTournaments();
  const auto tournament = TournamentManager::GetTournamentById(1);
  Tournament::OnTournamentJoined().Connect(Hear("join event"));
  TournamentBoard board;
  tournament->Join([&, hear = Hear("joined")](const TournamentBoard& rows) { hear(board = rows); }, HearText(), 4);
  // The event precedes the caller's callback here, while claiming below has the callback first.
  EXPECT_THAT(Heard(), ElementsAre("join event", "joined", "updated"));
  EXPECT_THAT(board, ElementsAre(Field(&BoardPlayer::socialId, kMe)));
  EXPECT_EQ(backend.Received("/join").at(0).body["segment_id"], 4);
  EXPECT_TRUE(tournament->HasJoined);
  EXPECT_FALSE(TournamentManager::GetTournamentById(2)->HasJoined);

  tournament->AddScore(25, Hear("scored"), HearText());
  tournament->AddMatch({{kMe, 3}, {"bo", 1}}, Hear("matched"), HearText());
  // Both requests are under way together, so their order is left open.
  EXPECT_THAT(Heard(), UnorderedElementsAre("scored", "matched"));
  EXPECT_EQ(BackendTotal(), 25);
  TournamentMatches matches;
  tournament->ListMatches([&](const TournamentMatches& listed) { matches = listed; }, HearText());
  PumpUntilIdle();
  ASSERT_THAT(matches, ElementsAre(FieldsAre(1, 1, 1, 10, "{}", SizeIs(2), Not(IsEmpty()))));
  // Index 1 is "bo", as the players come back in the order in which they were given.
  EXPECT_EQ(matches[0].ScoreUpdates[1].Score, 1);
  EXPECT_EQ(matches[0].ScoreUpdates[1].PlayerInfo.value().PlayerName, "Name of bo");

  SetRun(1, 10, Completed);
  Poll();
  EXPECT_THAT(Heard(), ElementsAre("updated"));
  // The object held since the start sees the new state, although the manager no longer finds it as
  // a tournament and offers a result instead.
  EXPECT_EQ(tournament->TournamentData.tournamentState, Completed);
  EXPECT_EQ(TournamentManager::GetTournamentById(1), nullptr);

  TournamentResult::OnTournamentClaimed().Connect(Hear("claim event"));
  TournamentManager::GetTournamentResultById(1)->Claim(Hear("claimed"), HearText());
  EXPECT_THAT(Heard(), ElementsAre("claimed", "claim event", "updated"));
  EXPECT_EQ(TournamentManager::GetTournamentResultById(1), nullptr);
}

TEST_F(Tournaments, KeepTheirObjectFromRunToRun) {
  const auto tournament = StartAndJoin();
  const auto firstList = TournamentManager::GetTournaments();
  Poll();
  // A poll that finds no change raises no event and keeps the same list object.
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_EQ(TournamentManager::GetTournaments(), firstList);

  SetRun(1, 10, Running, 7200);
  Poll();
  // A new end date for the same schedule is written into the existing object, and the join
  // survives.
  EXPECT_EQ(tournament->EndTime(), kNow + 7200);
  EXPECT_TRUE(tournament->HasJoined);

  SetRun(1, 10, Completed);
  // Schedule 11 reuses tournament id 1. The same object takes on the new run but must forget the
  // join, which belonged to schedule 10.
  SetRun(1, 11);
  Poll();
  // One update for the moved end and one for the change of run.
  EXPECT_THAT(Heard(), ElementsAre("updated", "updated"));
  EXPECT_THAT(*TournamentManager::GetTournaments(), ElementsAre(tournament));
  EXPECT_FALSE(tournament->HasJoined);

  const auto firstResult = TournamentManager::GetTournamentResultById(1);
  tournament->Join({}, {});
  PumpUntilIdle();
  SetRun(1, 11, Completed);
  Poll();
  // Results, unlike tournaments, are separate for each run: the older one keeps schedule 10 while
  // the lookup by id gives the newest.
  EXPECT_EQ(firstResult->TournamentData.scheduleID, 10);
  EXPECT_EQ(TournamentManager::GetTournamentResultById(1)->TournamentData.scheduleID, 11);
}

TEST_F(Tournaments, ArePolledByOneLoopAndFasterNearAnEnd) {
  // Seconds to the end and the expected wait. Polls come every 5 seconds with 1 to 30 seconds
  // left, and every 30 seconds beyond that range or once the end is reached.
  const std::pair<int, double> cases[] = {{31, 30}, {30, 5}, {1, 5}, {0, 30}};
  for (const auto& [endsIn, interval] : cases) {
    Restart();
    RemoteConfig::Set("tournament_update_interval", "0");  // Unusable, so the default holds.
    SetRun(1, 10, Running, endsIn);
    StartTournaments();
    // A second Init must not start a second loop, which would show below as more than one new
    // request.
    TournamentManager::Init(Hear("ready again"));
    EXPECT_THAT(Heard(), ElementsAre("ready again"));

    const std::size_t polls = backend.Received("/all").size();
    // Stops just short of the interval, and the next step crosses it: 4.9 and then 5.1 seconds for
    // the short one.
    Poll(interval - 0.1);
    EXPECT_THAT(backend.Received("/all"), SizeIs(polls)) << endsIn;
    Poll(0.2);
    EXPECT_THAT(backend.Received("/all"), SizeIs(polls + 1)) << endsIn;
  }
}

TEST_F(Tournaments, AnnounceAChangeThatASecondInitFinds) {
  StartTournaments();
  SetRun(2, 20);
  TournamentManager::Init(Hear("ready again"));
  // The update is announced before Init reports that it is ready.
  EXPECT_THAT(Heard(), ElementsAre("updated", "ready again"));
}

TEST_F(Tournaments, AreNotSetBackByAnAnswerThatComesLate) {
  SetRun(2, 20);
  StartTournaments();
  TournamentManager::GetTournamentById(2)->Join({}, {});
  Heard();

  // A poll whose joined runs are slow to come overlaps with a later poll and with a join.
  SetRun(3, 30);
  // This poll already has its list of three runs and waits for the joined ones. It knows neither
  // of run 4 nor of the join that follows.
  PollHeldAt("/mine");
  SetRun(4, 40);
  runtime->Step(30);
  const auto tournament = TournamentManager::GetTournamentById(1);
  tournament->Join({}, {});
  // Waits for the newer poll and the join while the older poll is still held.
  PumpUntil([&] { return tournament->HasJoined && TournamentManager::GetTournaments()->size() == 4; });

  const auto latest = TournamentManager::GetTournamentById(4);
  // Releases the old answer, which must neither remove run 4 nor undo the join.
  backend.Recover();
  PumpUntilIdle();
  EXPECT_THAT(*TournamentManager::GetTournaments(), SizeIs(4));
  EXPECT_TRUE(latest->IsRunning());
  EXPECT_TRUE(tournament->HasJoined);
  tournament->AddScore(5, Hear("scored"), HearText());
  // Updates may be heard as well, so just the presence of "scored" is checked.
  EXPECT_THAT(Heard(), Contains("scored"));

  // What is stored is the newest too.
  Restart();
  // Without a backend, the list and the join can come only from the store.
  backend.GoDown();
  StartTournaments();
  EXPECT_THAT(*TournamentManager::GetTournaments(), SizeIs(4));
  EXPECT_TRUE(TournamentManager::GetTournamentById(1)->HasJoined);
}

TEST_F(Tournaments, CountDownOnTheBackendsClock) {
  EXPECT_EQ(TournamentManager::GetTournaments(), nullptr);
  EXPECT_THAT(log, Contains("<SocialTournament> TournamentManager is not initialized."));
  // The fixture starts a run 3000 seconds before its end, so this one starts at kNow + 100.
  SetRun(2, 20, Pending, 3100);
  SetRun(3, 30, Running, -5);
  // Moves the local clock before the first answer; the server time must still begin at kNow.
  runtime->Step(500);
  StartTournaments();
  runtime->Step(2.9);
  // After 2.9 seconds, whole seconds count: 3600 - 2 = 3598 to the end of run 1. Pending run 2
  // counts down to its start, 100 - 2 = 98, and run 3, already past its end, stops at 0.
  EXPECT_EQ(TournamentManager::GetServerTime(), kNow + 2);
  EXPECT_EQ(TournamentManager::GetTournamentById(1)->GetRemainingSeconds(), 3598);
  EXPECT_EQ(TournamentManager::GetTournamentById(2)->GetRemainingSeconds(), 98);
  EXPECT_EQ(TournamentManager::GetTournamentById(3)->GetRemainingSeconds(), 0);
}

TEST_F(Tournaments, RefuseMisuseWithoutARequest) {
  TournamentDataStore::Instance().SaveOfflineScore(1, 10, 5);
  // No state is given, and the default is neither running nor completed, so all four calls below
  // are refused.
  Tournament pending{{.tournamentID = 1, .scheduleID = 10}};
  pending.Join(Hear("joined"), HearText());
  pending.AddScore(1, Hear("scored"), HearText());
  pending.AddMatch({}, Hear("matched"), HearText());
  TournamentResult{pending.TournamentData}.Claim(Hear("claimed"), HearText());
  EXPECT_THAT(Heard(),
              ElementsAre("error: Tournament is not in a running state.", "error: Cannot add score to this tournament.",
                          "error: Cannot add match to this tournament.", "error: Tournament is not completed."));
  EXPECT_THAT(backend.Received(), IsEmpty());
  // The score saved at the top is gone, so the refusals also empty the queue of that run.
  EXPECT_THAT(Queued(), IsEmpty());
}

TEST_F(Tournaments, ReportBackAfterTheirObjectIsDropped) {
  // A success without a body still counts as joined, with an empty board.
  backend.Script("/join", {.status = 201});
  auto tournament = std::make_unique<Tournament>(TournamentData{1, 10, 0, 0, Running});
  tournament->Join([hear = HearText("rows")](const auto& rows) { hear(std::to_string(rows.size())); }, HearText());
  // Drops the object before its answer is pumped; the callback must still be called.
  tournament.reset();
  EXPECT_THAT(Heard(), ElementsAre("rows: 0"));
}

TEST_F(Tournaments, TellWhetherTheBackendIsOnline) {
  const auto check = [hear = HearText("online")] {
    TournamentManager::IsOnline([=](bool up) { hear(up ? "yes" : "no"); });
  };
  check();
  PumpUntilIdle();
  backend.Script("/", {.status = 503});
  check();
  EXPECT_THAT(Heard(), ElementsAre("online: yes", "online: no"));
  // The health check is sent without credentials.
  EXPECT_FALSE(backend.Received().at(0).headers.contains("Authorization"));
  EXPECT_THAT(log, IsSupersetOf({"<TOURNAMENT> Server is healthy: ok",
                                 "<TOURNAMENT> Server health check failed: HTTP status 503"}));
}

TEST_F(Tournaments, HaveAnInitialConfiguration) {
  // The entry carries just an id, so the other fields of a tournament may be absent.
  backend.Script("/tournament/init",
                 {.status = 200, .body = R"({"player_tournaments":[{"TournamentData":{"id":4}}]})"});
  TournamentList mine;
  // Writes to a local variable, so the request has to be pumped to its end before the test
  // returns.
  const auto keep = [&](const auto& response) { mine = response.data.value().playerTournaments; };
  TournamentManagerOps::Start(TournamentManagerOps{}.GetTournamentInitialConfig(keep, HearText()));
  PumpUntilIdle();
  EXPECT_THAT(mine, ElementsAre(Pointee(Property(&Tournament::TournamentId, 4))));
}

}  // namespace
}  // namespace brawnik::social
