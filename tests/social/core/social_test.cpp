/*
 * Tests the life of the local profile: fetched from the backend at the start, kept in the store,
 * changed by updates and used from the store when the fetch fails. Restart stands for a new run of
 * the game on the same stored data, so values read after it and before a start come from the
 * store. Profiles of other players are covered too, with their cache and the escaping of their
 * ids.
 */
#include "platform/storage/store.h"
#include "social/core/social_endpoints.h"
#include "social/social_fixture.h"

namespace brawnik::social {
namespace {

using namespace testing;

// Has to match the key the client itself uses, because some tests write the stored profile before
// a start.
constexpr const char* kProfileKey = "SocialDataStorePlayerDataStoreKey";

using Profile = SocialTest;

TEST_F(Profile, IsFetchedAtTheStartAndASecondStartIsRefused) {
  backend.Call("add_player", {{"social_id", kMe}, {"player_name", "Ada"}, {"team", {{"team_id", "t1"}}}});
  StartClient();
  EXPECT_THAT(Heard(), ElementsAre("started"));
  const Player player = Social::Instance().GetPlayer();
  EXPECT_EQ(player.playerName, "Ada");
  EXPECT_EQ(player.team.value().TeamId, "t1");
  const ReceivedRequest request = backend.Received().at(0);
  EXPECT_EQ(request.body["request_id"], Clock::Now().UnixMilliseconds());
  EXPECT_EQ(request.body["session_id"], TolvaneCore::Instance->GetCurrentSession().start_time);

  StartClient(TolvaneEnvironment::Development);
  EXPECT_THAT(Heard(), ElementsAre("start failed: Multiple init requested"));
  // The refused start still switches the environment, but it sends no second request.
  EXPECT_EQ(Social::Instance().SocialConfig().tolvaneEnvironment, TolvaneEnvironment::Development);
  EXPECT_THAT(backend.Received(), SizeIs(1));
}

TEST_F(Profile, OfAnEarlierStartServesWhenTheFetchFails) {
  StartClient();
  Restart();
  // A dropped connection, an error status, an empty body and a profile without an id all count as
  // failed fetches.
  const Mishap failures[] = {{.drop = true}, {.status = 500}, {.status = 200}, {.status = 200, .body = "{}"}};
  for (const Mishap& failure : failures) {
    Heard();
    backend.Script("/player", failure);
    StartClient();
    EXPECT_THAT(Heard(), ElementsAre("started"));
    EXPECT_EQ(Social::Instance().GetPlayer().socialId, kMe);
    backend.Recover();
  }

  backend.Call("add_player", {{"social_id", kMe}, {"badge", 4}});
  // A start from the stored profile does not use up the one allowed start, so this one fetches
  // again and takes over badge 4.
  StartClient();
  EXPECT_THAT(Heard(), ElementsAre("started"));
  EXPECT_EQ(Social::Instance().GetPlayer().badge, 4);
}

TEST_F(Profile, StartsOnceEvenWhenTheHostsCallbackThrows) {
  runtime->OnFault.Clear();
  runtime->OnFault.Connect(HearText("fault"));
  Social::Instance().OnInitializeCallback = [hear = Hear("started")] {
    hear();
    throw std::runtime_error("oops");
  };
  Store::SetText(kProfileKey, R"({"social_id":"stored"})");
  // The first answer has no body, so the first round starts from the stored profile and the second
  // from the backend's. In both the exception is reported as a fault and does not lead to a second
  // "started" or to a failed start.
  backend.Script("/player", {.status = 200, .times = 1});
  for (const char* start : {"offline", "online"}) {
    Social::Instance().Init({});
    EXPECT_THAT(Heard(), ElementsAre("started", "fault: oops")) << start;
  }
}

TEST_F(Profile, ThatIsDamagedOrHasNoIdMakesNoOfflineStart) {
  backend.GoDown();
  // The broken text comes last, since the check after the loop expects it under the key for
  // damaged data.
  for (const char* stored : {R"({"player_name":"Ada","social_id":""})", "{"}) {
    Restart();
    Store::SetText(kProfileKey, stored);
    StartClient();
    EXPECT_THAT(Heard(), ElementsAre(StartsWith("start failed: "))) << stored;
  }
  EXPECT_THAT(log, Contains(StartsWith("<TournamentDataStoreInternalJson> ")));
  EXPECT_EQ(Store::GetText(std::string(kProfileKey) + "_Damaged"), "{");
}

TEST_F(Profile, BecomesWhatTheBackendMadeOfAnUpdate) {
  Social::Instance().UpdatePlayer({.playerName = "A name that is too long", .badge = 3}, Hear("saved"), {}, {});
  EXPECT_THAT(Heard(), ElementsAre("saved"));

  for (const int status : {200, 201}) {
    // A success without a body is reported as saved, but the new name is not taken over, because
    // the backend has not sent the profile back.
    backend.Script("/save", {.status = status, .times = 1});
    Social::Instance().UpdatePlayer({.playerName = "Unconfirmed"}, Hear("saved"), {}, {});
    EXPECT_THAT(Heard(), ElementsAre("saved"));
  }
  Restart();
  // The backend cut the name to 16 characters, and the client keeps that form and not the one it
  // sent.
  EXPECT_EQ(Social::Instance().GetPlayer().playerName, "A name that is t");
  EXPECT_EQ(Social::Instance().GetPlayer().badge, 3);
}

TEST_F(Profile, IsNotSetBackByAFetchAnsweredAfterAnUpdate) {
  backend.Script("/player", {.hold = true, .times = 1});
  Social::Instance().OnInitializeCallback = Hear("started");
  Social::Instance().Init({});
  PumpUntilReceived("/player");
  bool saved = false;
  Social::Instance().UpdatePlayer(
      {.playerName = "Ada"}, [&] { saved = true; }, HearText(), HearText());
  // The update must be confirmed before the held fetch is released, so that the older answer
  // arrives last.
  PumpUntil([&] { return saved; });
  backend.Recover();
  EXPECT_THAT(Heard(), ElementsAre("started"));
  EXPECT_EQ(Social::Instance().GetPlayer().playerName, "Ada");
  Restart();
  // The stored copy has to keep the newer name as well, not just the one in memory.
  EXPECT_EQ(Social::Instance().GetPlayer().playerName, "Ada");
}

TEST_F(Profile, OfAnotherPlayerIsCachedOnceItHasArrived) {
  const std::string id = "a/b?c d";
  std::vector<std::string> names;
  const auto ask = [&] {
    Social::Instance().GetPlayer(
        id, [&](const Player& player) { names.push_back(player.playerName); }, HearText("refused"), HearText());
  };
  backend.Call("add_player", {{"social_id", id}, {"player_name", "Bo"}});
  // The first answer is empty and must not be cached. The second call fetches the profile and the
  // third is served without a request, which gives two names and two requests.
  backend.Script("/detail", {.status = 200, .times = 1});
  ask();
  EXPECT_THAT(Heard(), ElementsAre("error: Response is null"));
  ask();
  PumpUntilIdle();
  ask();
  EXPECT_THAT(names, ElementsAre("Bo", "Bo"));
  // The slash, the question mark and the space are escaped, so that the id stays one segment of
  // the path.
  EXPECT_THAT(backend.Received("/proxy/api/v1/player/a%2Fb%3Fc%20d/detail"), SizeIs(2));
}

TEST_F(Profile, OfNoIdIsAnErrorWithoutARequest) {
  const std::size_t asked = backend.Received().size();
  Social::Instance().GetPlayer("", Hear("found"), HearText("refused"), HearText());
  // The error is already there before any pumping.
  EXPECT_THAT(HeardSoFar(), ElementsAre("error: The social id is empty"));
  PumpUntilIdle();
  EXPECT_THAT(backend.Received(), SizeIs(asked));
}

TEST_F(Profile, ComesFromTheHostOfTheChosenEnvironment) {
  settings.developmentSocialHost = backend.Url("/");
  settings.developmentChatHost = "chat.example.com:8443";
  settings.productionSocialHost = "";
  Restart();
  StartClient();
  // A start that failed for want of a host does not block the next one.
  StartClient(TolvaneEnvironment::Development);
  EXPECT_THAT(Heard(), ElementsAre("start failed: The address names no host", "started"));
  EXPECT_EQ(Service<SocialConstDev>().ChatEp, "wss://chat.example.com:8443/chat_server/api/v1");
}

}  // namespace
}  // namespace brawnik::social
