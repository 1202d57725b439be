/*
 * Checks that scores which fail to reach the backend are queued on disk and later sent again
 * without loss or repetition. A score first goes to "/tournament/score"; if that fails it joins
 * the queue of its tournament and schedule, and a later poll or an explicit sync sends the queue
 * to "/scores". The tests break this path with outages, restarts, held answers and damaged stored
 * text. They then compare the queue, the backend's total and the number of resends.
 */
#include "social/tournament/tournament_fixture.h"

namespace brawnik::social {
namespace {

using namespace testing;

constexpr const char* kQueueKey = "OfflineScores_Tournament_1_10";

class OfflineScores : public TournamentTest {
 protected:
  // Adds to accepted once the score is reported as added, which also happens when it was merely
  // queued. The score is captured by value because the callback runs after this method has
  // returned.
  void Score(int score) {
    TournamentManager::GetTournamentById(1)->AddScore(
        score, [=, this] { accepted += score; }, HearText());
  }
  // Fails one request and pumps to the end, which leaves the score in the queue while the backend
  // is otherwise up.
  void ScoreOffline(int score) {
    backend.Script("/tournament/score", {.status = 503, .times = 1});
    Score(score);
    PumpUntilIdle();
  }

  int accepted = 0;
};

// Each score fills its own decimal digit, so a lost or repeated one shows in the sum: 1 + 20 + 300
// + 4000 + 50000 = 54321.
TEST_F(OfflineScores, AllArriveOnceThroughAnOutageAndARestart) {
  StartAndJoin();
  Score(1);
  PumpUntilIdle();
  backend.GoDown();
  const std::int64_t outageStart = Clock::Now().UnixSeconds();
  Score(20);
  Poll(1);
  Poll();
  Score(300);
  PumpUntilIdle();

  Restart();
  StartTournaments();
  // No answer has come since the restart, so the server time falls back to the local clock.
  EXPECT_EQ(TournamentManager::GetServerTime(), Clock::Now().UnixSeconds());
  Score(4000);
  PumpUntilIdle();
  // The 1 reached the backend before the outage and is not queued.
  EXPECT_THAT(Queued(), ElementsAre(20, 300, 4000));
  EXPECT_THAT(log, Contains(StartsWith("<TOURNAMENT> Failed to sync scores for Tournament 1: ")));

  backend.Recover();
  Poll();
  Score(50000);
  PumpUntilIdle();
  Poll();
  EXPECT_EQ(accepted, 54321);
  EXPECT_EQ(BackendTotal(), accepted);
  EXPECT_THAT(Queued(), IsEmpty());
  const std::int64_t queuedAt = backend.Received("/scores").at(0).body["player_scores"][0]["date"];
  // The date sent is when the score was queued, not when it was resent. The 1 allows for a second
  // that ticks over in between.
  EXPECT_THAT(queuedAt - outageStart, AnyOf(0, 1));
}

TEST_F(OfflineScores, ShowOnceOnTheStoredBoard) {
  const auto tournament = StartAndJoin();
  // Of the two requests that adding a score makes, neither fails, or one, or both.
  const std::vector<std::string> cases[] = {
      {}, {"/get_board"}, {"/tournament/score"}, {"/tournament/score", "/get_board"}};
  // accepted grows over the cases, so the single row must read 5, 10, 15 and 20. A score counted
  // both from the queue and from the board would exceed that.
  for (const auto& failingPaths : cases) {
    for (const std::string& path : failingPaths) backend.Script(path, {.status = 503});
    Score(5);
    PumpUntilIdle();

    // With the backend down, the rows can come only from what is stored.
    backend.GoDown();
    TournamentBoard board;
    tournament->GetBoard([&](const TournamentBoard& rows) { board = rows; });
    PumpUntilIdle();
    EXPECT_THAT(board, ElementsAre(Field(&BoardPlayer::score, accepted))) << PrintToString(failingPaths);
    backend.Recover();
  }
}

TEST_F(OfflineScores, AreOnDiskBeforeTheyAreReportedAsAdded) {
  backend.GoDown();
  // A copy of the data folder is what a crash at that moment would leave.
  const auto crash = [&](int, bool) { std::filesystem::copy(scratch.File("data"), scratch.File("crashed")); };
  // The copy is made inside the callback, so the score must be on disk before that is called.
  TournamentRepository{}.AddScore(1, 10, 5, crash, HearText());
  PumpUntilIdle();
  // A new runtime pointed at the copy reads the queue as a restarted client would.
  runtime.emplace();
  runtime->Install<DataFolder>(scratch.File("crashed"));
  EXPECT_THAT(Queued(), ElementsAre(5));
}

// A resend holding the 1 is kept waiting while 20 is queued and a second sync is asked for. That
// sync must send nothing, and the late answer may remove just the 1.
TEST_F(OfflineScores, QueuedDuringAResendAreNeitherLostNorSentTwice) {
  StartAndJoin();
  for (const bool queueDeletedMeanwhile : {false, true}) {
    ScoreOffline(1);
    const std::size_t resends = backend.Received("/scores").size();
    backend.Script("/scores", {.hold = true});
    TournamentRepository{}.SyncOfflineScores(1, 10);
    PumpUntilReceived("/scores", resends + 1);

    // Here the queue is [20] when the answer comes, no longer [1, 20]. Removing as many entries as
    // were sent would lose the 20.
    if (queueDeletedMeanwhile) TournamentDataStore::Instance().DeleteOfflineScores(1, 10);
    TournamentDataStore::Instance().SaveOfflineScore(1, 10, 20);
    TournamentRepository{}.SyncOfflineScores(1, 10);
    backend.Recover();
    PumpUntilIdle();
    EXPECT_THAT(backend.Received("/scores"), SizeIs(resends + 1));
    EXPECT_THAT(Queued(), ElementsAre(20));
    Poll();
  }
  // Two rounds of 1 + 20.
  EXPECT_EQ(BackendTotal(), 42);
}

// The status decides, not the body: keeping the scores after an unreadable answer would send them
// twice.
TEST_F(OfflineScores, AreDeletedByAnySuccessAnswerToTheirResend) {
  StartAndJoin();
  const Mishap answers[] = {{.status = 200, .body = "not json"},
                            {.status = 200, .body = "[1, 2]"},
                            {.status = 202, .body = R"({"added_score":"many"})"},
                            {.status = 204}};
  for (Mishap answer : answers) {
    ScoreOffline(5);
    answer.times = 1;
    backend.Script("/scores", answer);
    const std::size_t resends = backend.Received("/scores").size();
    Poll();
    // A second poll must find nothing left to send.
    Poll();
    EXPECT_THAT(Queued(), IsEmpty()) << answer.status << " " << answer.body;
    EXPECT_THAT(backend.Received("/scores"), SizeIs(resends + 1)) << answer.status << " " << answer.body;
  }
}

TEST_F(OfflineScores, AreDroppedWhenTheBackendSaysTheRunHasEnded) {
  StartAndJoin();
  // Codes 4002 and 4005 drop the queue; the other two keep it for another try.
  for (const int code : {4001, 4002, 4005, 4006}) {
    const bool ended = code == 4002 || code == 4005;
    const Mishap refusal{.status = 400, .body = fmt::format(R"({{"error_code":{}}})", code), .times = 1};
    // Clears what a code that keeps its scores left behind.
    TournamentDataStore::Instance().DeleteOfflineScores(1, 10);
    ScoreOffline(1);
    backend.Script("/scores", refusal);
    Poll();
    EXPECT_EQ(Queued().empty(), ended) << code;

    // The same refusal now meets a new score while another waits. An ended run reports an error
    // and drops both; otherwise the new score is queued silently.
    ScoreOffline(2);
    backend.Script("/tournament/score", refusal);
    Score(3);
    EXPECT_THAT(Heard(), Conditional(ended, ElementsAre("error: Tournament has ended"), IsEmpty())) << code;
    EXPECT_EQ(Queued().empty(), ended) << code;
  }
}

// A list requested before run 2 exists is held back, and a later poll brings that run. When the
// old list finally arrives, it must not remove the run or its queued score.
TEST_F(OfflineScores, OfANewRunOutliveALateListThatLacksIt) {
  StartTournaments();
  PollHeldAt("/all");
  SetRun(2, 20);
  runtime->Step(30);
  // Waits for a condition because the held request would keep the client from falling idle.
  PumpUntil([] { return TournamentManager::GetTournamentById(2) != nullptr; });
  const auto tournament = TournamentManager::GetTournamentById(2);
  tournament->Join({}, {});
  PumpUntil([&] { return tournament->HasJoined; });
  backend.Script("/tournament/score", {.status = 503, .times = 1});
  bool added = false;
  tournament->AddScore(
      5, [&] { added = true; }, HearText());
  PumpUntil([&] { return added; });

  backend.Recover();
  PumpUntilIdle();
  backend.GoDown();
  Poll();
  EXPECT_TRUE(tournament->IsRunning());
  backend.Recover();
  Poll();
  EXPECT_EQ(backend.Call("tournament_scores", {{"id", 2}, {"schedule_id", 20}}).at(kMe), 5);
}

TEST_F(OfflineScores, OfARunThatIsOverAreDeletedUnsent) {
  StartAndJoin();
  ScoreOffline(5);
  SetRun(1, 10, TournamentState::Completed);
  Poll();
  // Looks for the key itself, since an empty queue left in the store would also read as no scores.
  EXPECT_FALSE(Store::Has(kQueueKey));
  EXPECT_THAT(backend.Received("/scores"), IsEmpty());
}

// A run that is absent from an unusable list is not taken to be over, so its queue stays until the
// backend can be asked.
TEST_F(OfflineScores, OutliveAMissingOrDamagedTournamentList) {
  StartAndJoin();
  ScoreOffline(5);
  backend.GoDown();
  for (const char* list : {"", "{"}) {
    Restart();
    Store::SetText("TournamentResponseStoreKey", list);
    StartTournaments();
    EXPECT_THAT(Queued(), ElementsAre(5));
  }
  backend.Recover();
  Poll();
  EXPECT_EQ(BackendTotal(), 5);
}

// The backend has already taken the score when the callback throws. Queuing it then would count it
// twice, so the exception goes to OnFault and not to the error callback.
TEST_F(OfflineScores, AreNotQueuedBecauseACallbackThrew) {
  StartAndJoin();
  runtime->OnFault.Clear();
  runtime->OnFault.Connect(HearText("fault"));
  TournamentRepository{}.AddScore(
      1, 10, 5, [](int, bool) { throw std::runtime_error("oops"); }, HearText());
  EXPECT_THAT(Heard(), ElementsAre("fault: oops"));
  EXPECT_THAT(Queued(), IsEmpty());
}

TEST_F(OfflineScores, AreStoredUnderAnIndexThatMendsItself) {
  TournamentDataStore& store = TournamentDataStore::Instance();
  Store::SetText("OfflineScores_KeyIndex", "not json");
  Store::SetText(kQueueKey, "[{");
  store.SaveOfflineScore(1, 10, 5);
  EXPECT_EQ(Store::GetText(kQueueKey), fmt::format(R"([{{"Score":5,"Timestamp":{}}}])", Clock::Now().UnixSeconds()));
  // The unreadable queue is kept under another key, and a new one starts in its place.
  EXPECT_EQ(Store::GetText(std::string(kQueueKey) + "_Damaged"), "[{");

  log.clear();
  store.SaveOfflineScore(-2, 3, 5);
  // A key with one number is passed over silently, while one whose id is not a number is logged.
  // Neither remains in the index afterwards.
  store.AddKeyToIndex("OfflineScores_Tournament_12");
  store.AddKeyToIndex("OfflineScores_Tournament_x_3");
  EXPECT_THAT(store.GetAllOfflineScoreTournaments(), ElementsAre(FieldsAre(1, 10), FieldsAre(-2, 3)));
  EXPECT_THAT(log,
              ElementsAre(StartsWith("<TOURNAMENT> Failed to parse tournament key: OfflineScores_Tournament_x_3 + ")));
  EXPECT_THAT(store.GetAllKeysFromIndex(), SizeIs(2));

  store.CleanupAllOfflineScores();
  EXPECT_FALSE(Store::Has(kQueueKey));
  EXPECT_EQ(Store::GetText("OfflineScores_KeyIndex"), "[]");
}

}  // namespace
}  // namespace brawnik::social
