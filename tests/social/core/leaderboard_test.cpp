/*
 * Tests how a Leaderboard ranks the local player, changes the score and shares one cached board
 * between calls. A score change shows locally at once and is then confirmed by the backend, whose
 * total replaces the local sum after an AddScore. Init must have succeeded before scores can be
 * set. The tests set the backend's board first and compare whole rankings as text.
 */
#include "social/core/leaderboard/leaderboard.h"

#include "social/social_fixture.h"

namespace brawnik::social {
namespace {

using namespace testing;

std::string Text(const LeaderboardRecords& ranking) {
  std::string text;
  for (const auto& row : ranking.records) text += fmt::format("{}={} ", row->socialId, row->score);
  return text;
}

// The first case lifts "me" from 50 to 300, which moves it above c. In the second the listed 120
// stays although the local score is 80. A player missing from a filled list is not added, but an
// empty list takes the player in. The last case shows that rows sort by falling score and ties
// keep their listed order: "me" rises from 1 to 5 and stays between b and a.
TEST(Ranking, PlacesTheLocalPlayer) {
  const struct {
    std::vector<std::pair<std::string, int>> listed;
    int myScore;
    std::string ranked;
  } cases[] = {
      {{{"a", 900}, {"b", 500}, {"c", 100}, {"me", 50}}, 300, "a=900 b=500 me=300 c=100 "},
      {{{"a", 900}, {"me", 120}, {"c", 100}}, 80, "a=900 me=120 c=100 "},
      {{{"a", 900}, {"c", 100}}, 300, "a=900 c=100 "},
      {{}, 7, "me=7 "},
      {{{"b", 5}, {"me", 1}, {"a", 5}, {"z", 9}, {"c", 5}}, 5, "z=9 b=5 me=5 a=5 c=5 "},
  };
  for (const auto& [listed, myScore, ranked] : cases) {
    const auto row = [](const std::string& id, int score) {
      return std::make_shared<BoardPlayer>(BoardPlayer{.socialId = id, .score = score});
    };
    LeaderboardRecords ranking;
    for (const auto& [id, score] : listed) ranking.records.push_back(row(id, score));
    ranking.RankWith(row("me", myScore));
    EXPECT_EQ(Text(ranking), ranked);
  }
}

class Leaderboards : public SocialTest {
 protected:
  Leaderboards() {
    SetBoard({{"a", 900}, {kMe, 20}, {"c", 10}});
    StartClient();
    // Empties the record, so that the notice of the start does not turn up in a test's
    // expectations.
    Heard();
  }

  void SetBoard(std::map<std::string, int> scores, int next = 0) {
    backend.Call("set_leaderboard", {{"id", 7}, {"scores", scores}, {"next", next}});
  }
  void Init() {
    board->Init(Hear("ready"), HearText());
    ASSERT_THAT(Heard(), ElementsAre("ready"));
  }
  Callback<BoardPlayer> HearScore() {
    return [hear = HearText("score")](const BoardPlayer& row) { hear(std::to_string(row.score)); };
  }
  Callback<LeaderboardContainer> HearBoard() {
    return [hear = HearText("board")](const LeaderboardContainer& container) { hear(Text(*container.global)); };
  }

  std::unique_ptr<Leaderboard> board = std::make_unique<Leaderboard>(7);
};

TEST_F(Leaderboards, ShowThePresentScoreAndProfileOnACachedBoard) {
  Init();
  board->SetScore(1000, HearScore(), HearText());
  board->GetLeaderboard(HearBoard(), HearText());
  // The board already shows 1000 before the backend has answered the score request.
  EXPECT_THAT(Heard(), ElementsAre("board: social-me=1000 a=900 c=10 ", "score: 1000"));

  Social::Instance().UpdatePlayer({.playerName = "Ada"}, {}, {}, {});
  board->SetScore(5, {}, {});
  PumpUntilIdle();
  board->GetLeaderboard(HearBoard(), HearText());
  // A lower score is shown too, and the row moves below c=10.
  EXPECT_THAT(HeardSoFar(), ElementsAre("board: a=900 c=10 social-me=5 "));
  EXPECT_EQ(board->GetBoardPlayer()->playerName, "Ada");
  // The single request is that of Init, so both boards above came from the cache.
  EXPECT_THAT(backend.Received("/get_board_ext"), SizeIs(1));

  SetBoard({{"a", 901}}, 1234);
  // Outlasts the cached board, so the next call fetches the new one. The player is not on it and
  // is not added.
  runtime->Step(31);
  board->GetLeaderboard(HearBoard(), HearText());
  EXPECT_THAT(Heard(), ElementsAre("board: a=901 "));
  EXPECT_EQ(board->GetNextUnixSeconds(), 1234);
}

TEST_F(Leaderboards, AddAtOnceAndThenTakeTheBackendsTotal) {
  Init();
  // The backend now holds 35 while the client still has 20. The callback hears the local sum 20 +
  // 5 = 25, and afterwards the score is the backend's 35 + 5 = 40.
  SetBoard({{kMe, 35}});
  board->AddScore(5, HearScore(), HearText());
  EXPECT_THAT(Heard(), ElementsAre("score: 25"));
  EXPECT_EQ(board->GetBoardPlayer()->score, 40);

  backend.Script("/score", {.status = 201});
  // 40 + INT_MAX would overflow, so the sum stops at INT_MAX. The local score stays raised
  // although the answer has no body.
  board->AddScore(INT_MAX, HearScore(), HearText());
  EXPECT_THAT(Heard(), ElementsAre("error: Response is null"));
  EXPECT_EQ(board->GetBoardPlayer()->score, INT_MAX);
}

TEST_F(Leaderboards, RefuseMisuseWithoutARequest) {
  board->GetLeaderboard(HearBoard(), HearText());
  board->SetScore(1, HearScore(), HearText());
  board->AddScore(1, HearScore(), HearText());
  EXPECT_FALSE(board->GetBoardPlayer());
  EXPECT_THAT(Heard(), ElementsAre("error: Leaderboard caching system is not initialized.",
                                   "error: Board player not initialized!", "error: Board player not initialized!"));

  // A next time other than 0 marks a board that has not opened, which refuses scores before
  // anything is sent.
  SetBoard({{kMe, 20}}, 1234);
  Init();
  // A second Init calls neither callback and leaves only a log line.
  board->Init(Hear("ready again"), HearText());
  board->SetScore(1, HearScore(), HearText());
  EXPECT_THAT(Heard(), ElementsAre("error: Can not set score to scheduled tournament!"));
  EXPECT_EQ(board->GetBoardPlayer()->score, 20);
  EXPECT_THAT(backend.Received("/score"), IsEmpty());
  EXPECT_THAT(log, Contains("<Leaderboard> Multiple init requested"));
}

TEST_F(Leaderboards, FinishStartingWithTheFirstWholeBoard) {
  // An answer without records leaves Init pending: neither callback is called. The next whole
  // board completes it, so "ready" comes before "board".
  backend.Script("/get_board_ext", {.status = 200, .body = R"({"global":{"next":0}})", .times = 1});
  board->Init(Hear("ready"), HearText());
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_THAT(log, IsSupersetOf({"<Leaderboard> Response is null", "<LeaderboardCache> Response is null"}));
  board->GetLeaderboard(Hear("board"), HearText());
  EXPECT_THAT(Heard(), ElementsAre("ready", "board"));
}

TEST_F(Leaderboards, TakeTheTotalOnlyFromTheAnswerToTheLatestScore) {
  Init();
  backend.Script("/score", {.hold = true, .times = 1});
  board->AddScore(5, {}, HearText());
  // The hold applies to one request. Waiting until the backend has this one makes sure that the
  // next is not the one held.
  PumpUntilReceived("/score");
  bool added = false;
  board->AddScore(
      7, [&](const BoardPlayer&) { added = true; }, HearText());
  PumpUntil([&] { return added; });
  backend.Recover();
  PumpUntilIdle();
  // 20 + 5 + 7 = 32 comes with the second answer, and the late answer to the first must not
  // replace it.
  EXPECT_EQ(board->GetBoardPlayer()->score, 32);

  backend.Script("/score", {.hold = true, .times = 1});
  board->AddScore(5, {}, HearText());
  // The counts run from the start of the test: two requests were made above, so this is the third.
  PumpUntilReceived("/score", 3);
  board->SetScore(100, {}, HearText());
  PumpUntilReceived("/score", 4);
  backend.Recover();
  PumpUntilIdle();
  EXPECT_EQ(board->GetBoardPlayer()->score, 100);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Leaderboards, MayBeDroppedWithRequestsUnderWay) {
  Init();
  board->AddScore(
      1, [&](const BoardPlayer&) { board = std::make_unique<Leaderboard>(7); }, HearText());
  PumpUntilIdle();

  Init();
  runtime->Step(31);
  board->GetLeaderboard(HearBoard(), HearText());
  board->AddScore(1, HearScore(), HearText());
  board.reset();
  // Both requests were under way when the board went, and neither reports to its callbacks. The
  // score had still been sent, which makes two with the one above.
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_THAT(backend.Received("/score"), SizeIs(2));
}

}  // namespace
}  // namespace brawnik::social
