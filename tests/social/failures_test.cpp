// Every operation against every way in which an exchange can fail.

#include "platform/net/http_client.h"
#include "services/sdk/remote_config.h"
#include "social/core/exceptions.h"
#include "social/core/honor_wall/honor_wall.h"
#include "social/core/inbox/inbox_manager.h"
#include "social/core/inbox/inbox_service.h"
#include "social/core/leaderboard/leaderboard.h"
#include "social/social_fixture.h"
#include "social/tournament/tournament_data_store.h"
#include "social/tournament/tournament_manager.h"

namespace brawnik::social {
namespace {

using namespace testing;

// The classes of failure by which ExpectedPattern chooses the wording. Several entries of the
// table may share one.
enum class Kind { Refused, TimeOut, NoContent, ErrorStatus, NotJson, WrongTypes };

struct Failure {
  const char* name;
  Kind kind;
  Mishap mishap;
  std::string text;  // A pattern for the transport's, the parser's or the backend's message.
  int code = 0;
};

// The name also becomes part of the test's name, so it has to be unique and made of letters and
// digits.
void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.name; }

// The texts are patterns that must match the whole message, hence the ".*" at their ends. For an
// error status the code comes from the body: 12 as sent, 0 without a body and -1 when the body
// cannot be parsed.
const Failure kFailures[] = {
    {"Refused", Kind::Refused, {}, ".*[Cc]onnect.*"},
    {"TimeOut", Kind::TimeOut, {.status = 200, .hold = true}, ".+"},
    {"NoContent", Kind::NoContent, {.status = 204}, ""},
    {"NotFound", Kind::ErrorStatus, {.status = 404, .body = R"({"error_code":12,"msg":"gone"})"}, "gone", 12},
    {"NotFoundWithoutBody", Kind::ErrorStatus, {.status = 404}, "Error code is null", 0},
    {"ErrorPage", Kind::ErrorStatus, {.status = 500, .body = "<html>"}, "Error parsing response, error: .+", -1},
    {"CutOffJson", Kind::NotJson, {.status = 200, .body = R"({"score":1,"pla)"}, "parse error.+"},
    {"WrongTypes",
     Kind::WrongTypes,
     {.status = 200,
      .body = R"({"badge":[],"global":3,"items":4,"tournaments":{},"board_players":1,"added_score":"x"})"},
     ".*expected .+"},
};

// How an operation tells of a failure.
enum class Policy {
  Message,         // One callback hears the message.
  RefusalApart,    // The backend's message goes to a callback of its own.
  CodeAndMessage,  // An error status is worded "Error <code>: <message>".
  Hidden,          // The caller gets a neutral result.
};

struct Operation {
  std::string path;
  Policy policy;
  int timeout;  // 0 is none.
  std::function<void()> run;
  // When false, a body of the wrong types goes unnoticed and the operation succeeds. A body that
  // is not JSON is still an error.
  bool readsBody = true;
  bool takesAnySuccess = false;  // A 204 is then an answer that lacks its body.
};

class Failures : public SocialTest, public WithParamInterface<Failure> {
 protected:
  // One entry for each way into the backend, with the path to spoil and the time-out in seconds.
  // The callbacks are shared, so an operation that called two of them, or one twice, would leave
  // two entries in the record.
  std::vector<Operation> Operations() {
    using enum Policy;
    const auto ok = Hear("ok");
    const ErrorCallback error = HearText(), refused = HearText("refused");
    return {
        {"/player", Message, 5, [=] { Start(ok, error); }, true, true},
        {"/player/save", RefusalApart, 0, [=] { Social::Instance().UpdatePlayer({}, ok, refused, error); }},
        {"/detail", RefusalApart, 0, [=] { Social::Instance().GetPlayer("x", ok, refused, error); }, true, true},
        {"/get_user", Message, 0, [=, this] { fresh.Init(ok, error); }},
        {"/get_board_ext", Message, 0, [=, this] { board.GetLeaderboard(ok, error); }},
        {"/1/score", Message, 0, [=, this] { board.SetScore(1, ok, error); }},
        {"/1/score", Message, 0, [=, this] { board.AddScore(1, ok, error); }},
        {"/honorwall", Message, 0, [=] { HonorWall::Instance().GetHonors(ok, error); }},
        {"/grant", Message, 0, [=] { HonorWall::Instance().GrantHonor(1, ok, error); }, false},
        {"/inbox/get", CodeAndMessage, 30, [=] { Follow(InboxService::GetInboxAsync(), ok, error); }},
        {"/mark_as_read", CodeAndMessage, 30, [=] { Follow(InboxService::MarkAsReadAsync(1), ok, error); }, false},
        {"/inbox/get", Hidden, 30, [=] { Follow(InboxManager::GetInbox(), ok, error); }},
        {"/mark_as_read", Hidden, 30, [=] { Follow(InboxManager::MarkAsRead(1), ok, error); }},
        {"/", Hidden, 5, [=] { TournamentManager::IsOnline(ok); }},
        {"/join", CodeAndMessage, 30, [=, this] { tournament.Join(ok, error); }},
        {"/add_match", CodeAndMessage, 30, [=, this] { tournament.AddMatch({}, ok, error); }, false},
        {"/list_matches", CodeAndMessage, 30, [=, this] { tournament.ListMatches(ok, error); }},
        {"/claim", CodeAndMessage, 30, [=, this] { result.Claim(ok, error); }, false},
        {"/all", Hidden, 30, [=] { TournamentRepository{}.GetTournaments(ok); }},
        {"/mine", Hidden, 30, [=] { TournamentRepository{}.GetMyTournaments(ok); }},
        {"/result", Hidden, 30, [=] { TournamentRepository{}.GetMyTournamentResults(ok); }},
        {"/get_board", Hidden, 30, [=, this] { result.GetBoard(ok); }},
        {"/tournament/score", Hidden, 5, [=, this] { tournament.AddScore(9, ok, error); }},
    };
  }

  // For the entry NotFound, /player gives "error: gone", /detail gives "refused: gone" and /join
  // gives "error: Error 12: gone". The hidden operations report "ok" whatever happens, so they are
  // sorted out first.
  static std::string ExpectedPattern(const Operation& operation, const Failure& failure) {
    if (operation.policy == Policy::Hidden || (failure.kind == Kind::WrongTypes && !operation.readsBody)) return "ok";
    // Has to come before the general case, which would expect the empty text of the NoContent
    // entry.
    if (failure.kind == Kind::NoContent && operation.takesAnySuccess) return "error: Response is null";
    if (failure.kind != Kind::ErrorStatus || operation.policy == Policy::Message) return "error: " + failure.text;
    if (operation.policy == Policy::RefusalApart) return "refused: " + failure.text;
    return fmt::format("error: Error {}: {}", failure.code, failure.text);
  }

  void RunIntoTheFailure(const Operation& operation) {
    const Failure& failure = GetParam();
    // Counted before the operation runs, because LetTimeRunOut waits for exactly one request more.
    const std::size_t requestsBefore = backend.Received().size();
    // A refused connection cannot be scripted as an answer, so the whole backend goes down.
    failure.kind == Kind::Refused ? backend.GoDown() : backend.Script(operation.path, failure.mishap);
    operation.run();
    if (failure.kind == Kind::TimeOut) LetTimeRunOut(operation, requestsBefore);
  }

  // A request without a time-out is still waiting after an hour, and ends when its connection is cut.
  void LetTimeRunOut(const Operation& operation, std::size_t requestsBefore) {
    // The clock may move only once the request has arrived, or the time would pass before there is
    // anything to time out.
    PumpUntilReceived("", requestsBefore + 1);
    // With a time-out of 5 s the request must still be waiting at 4.9 s and be over at 5.1 s.
    runtime->Step(operation.timeout ? operation.timeout - 0.1 : 3600);
    EXPECT_FALSE(Service<HttpClient>().IsIdle());
    EXPECT_THAT(HeardSoFar(), IsEmpty());
    runtime->Step(0.2);
    if (!operation.timeout) backend.GoDown();
  }

  static void Start(Callback<> ok, ErrorCallback error) {
    Social::Instance().OnInitializeCallback = ok;
    Social::Instance().OnInitializeFailedCallback = error;
    Social::Instance().Init({});
  }

  // Turns a task into the two callbacks of the other operations, so that the table can treat all
  // of them alike.
  template <class T>
  static void Follow(Task<T> task, Callback<> ok, ErrorCallback error) {
    task.Then([=](Task<T> done) {
      try {
        done.Result();
        ok();
      } catch (const InboxOperationException& failure) {
        // The outer exception only wraps the failure. The text that the table expects is that of
        // the inner one.
        error(Describe(failure.InnerException()));
      }
    });
  }

  // One board stays without a successful Init, so that Init itself can fail. The other is
  // initialized before the failures begin, because its score calls need a board player.
  Leaderboard fresh{1}, board{1};
  Tournament tournament{{.tournamentID = 1, .scheduleID = 1, .tournamentState = TournamentState::Running}};
  TournamentResult result{{.tournamentID = 1, .scheduleID = 1, .tournamentState = TournamentState::Completed}};
};

TEST_P(Failures, EndEveryOperationOnceInItsOwnWay) {
  const Failure& failure = GetParam();
  // A negative interval lets no board count as fresh. Otherwise GetLeaderboard would answer from
  // the cache and never meet the failure.
  RemoteConfig::Set("social_lb_caching_interval_seconds", "-1");
  board.Init({}, {});
  PumpUntilIdle();
  // Set by hand, since the Join in the list fails every time and the later tournament calls should
  // not depend on it.
  tournament.HasJoined = true;

  for (const Operation& operation : Operations()) {
    SCOPED_TRACE(operation.path);
    RunIntoTheFailure(operation);
    // Exactly one entry is allowed: silence and a second callback are failures too.
    EXPECT_THAT(Heard(), ElementsAre(MatchesRegex(ExpectedPattern(operation, failure))));
    backend.Recover();
  }

  // The score of 9 from the tournament's AddScore is kept for later, although its caller heard
  // "ok".
  EXPECT_THAT(TournamentDataStore::Instance().GetOfflineScores(1, 1), SizeIs(1));
  // The caller whose board fetch failed is still served by the next one.
  board.GetLeaderboard(Hear("the cache is not jammed"), HearText());
  EXPECT_THAT(Heard(), ElementsAre("ok", "the cache is not jammed"));
}

TEST_P(Failures, LeaveQueuedScoresForTheNextResendUnlessTheyWereTaken) {
  // Puts one score into the queue without a request, so that the first resend has something to
  // send.
  TournamentDataStore::Instance().SaveOfflineScore(1, 1, 9);
  const Operation resend{"/scores", Policy::Hidden, 5, [] { TournamentRepository{}.SyncOfflineScores(1, 1); }};
  RunIntoTheFailure(resend);
  // Lets the failed exchange finish before the backend recovers, so that it cannot end as a
  // success.
  PumpUntilIdle();
  backend.Recover();

  // Without a connection this is 0, as nothing reached the backend. In the other cases it is 1.
  const std::size_t resends = backend.Received("/scores").size();
  resend.run();
  PumpUntilIdle();
  // The backend has taken the scores whenever it answered with success, whatever the body.
  const Kind kind = GetParam().kind;
  const bool wasAccepted = kind == Kind::NoContent || kind == Kind::NotJson || kind == Kind::WrongTypes;
  // After a 204 the queue is empty, so the second call sends nothing and the count stays at 1.
  // After a time-out the score is still queued and the count rises from 1 to 2.
  EXPECT_THAT(backend.Received("/scores"), SizeIs(wasAccepted ? resends : resends + 1));
}

// Runs both tests above once for each entry of kFailures.
INSTANTIATE_TEST_SUITE_P(Social, Failures, ValuesIn(kFailures), PrintToStringParamName());

}  // namespace
}  // namespace brawnik::social
