/*
 * Follows the SDK's opening exchange with its publisher, played by the loopback backend, and what
 * depends on it: the user's id, the saved configuration, consent, dynamic events and the settings
 * links. A test first tells the backend what to publish or how to fail, then restarts the SDK and
 * pumps until nothing is pending. Restarts keep the data folder, so a later one shows what was
 * saved. The vendor journals belong to the runtime and start empty each time.
 */
#include "platform/storage/files.h"
#include "platform/vendor/vendors.h"
#include "services/sdk/brisko_event_utils.h"
#include "services/sdk/ltv_manager.h"
#include "services/sdk/publisher_test.h"
#include "services/sdk/remote_config.h"
#include "services/sdk/settings_view.h"
#include "services/sdk/tolvane.h"

namespace brawnik {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using StartUp = PublisherTest;

TEST_F(StartUp, TakesTheUserAndTheConfigurationAndNamesThemNextTime) {
  backend.Call("publish",
               json::parse(R"({"remote":{"speed":"2"},"answer":{"mirror_data":[{"key":"k","value":"v"}]}})"));
  Open();
  EXPECT_EQ(Core().userId, "user-1");
  EXPECT_EQ(RemoteConfig::GetInt("speed", 0), 2);
  EXPECT_EQ(Core().mirrorData.at(0).value, "v");

  // The first request could name no user and no tag; this one must send back what the first answer
  // brought.
  Open();
  const auto requests = backend.Received("/v3/open");
  EXPECT_EQ(requests[0].body["user_tag"], "NOT_TAGGED");
  EXPECT_EQ(requests[1].body["user_tag"], "loopback");
  EXPECT_EQ(requests[0].body["user_id"], nullptr);
  EXPECT_EQ(requests[1].body["user_id"], "user-1");
  // The device's own id has to be the same in both, although the first request went out before any
  // user was known.
  EXPECT_EQ(requests[1].body["idfv"], requests[0].body["idfv"]);
}

TEST_F(StartUp, GoesOnWithWhatWasSavedWhenTheServerFails) {
  backend.Call("publish", {{"remote", {{"speed", "2"}}}});
  Open();
  // Each answer fails in its own way: an error status, an empty body, no JSON, a configuration
  // without a user, a user with a broken configuration, a lost connection and no answer at all.
  // None may replace the saved values.
  const Mishap mishaps[] = {{.status = 500},
                            {.status = 200},
                            {.status = 200, .body = "<html>"},
                            {.status = 200, .body = R"({"remote_config_json":"{\"data\":{}}"})"},
                            {.status = 200, .body = R"({"user_id":"user-1","remote_config_json":"{nonsense"})"},
                            {.drop = true},
                            {.hold = true}};
  for (const Mishap& mishap : mishaps) {
    backend.Recover();
    backend.Script("/v3/open", mishap);
    Restart();
    // A held request does not end by itself, so time has to pass instead of waiting for idleness.
    mishap.hold ? runtime->Run(4) : PumpUntilIdle();
    EXPECT_TRUE(Core().IsOpenFinished()) << mishap.body;
    EXPECT_EQ(RemoteConfig::GetInt("speed", 0), 2) << mishap.body;
    EXPECT_EQ(Store::GetText("tolvane_user_id"), "user-1");
  }
}

TEST_F(StartUp, AFailedExchangeIsTriedAgainUntilItAnswersAndTheRecordsBeforeItNameTheUser) {
  backend.Call("publish", json::parse(R"({"remote":{"speed":"2"},"events":[{"token":"t","condition":"true"}]})"));
  // The tries at 0, 5 and 15 seconds fail, and the fourth, set off by the change of focus,
  // succeeds.
  backend.Script("/v3/open", {.status = 503, .times = 3});
  const auto opens = [&] { return backend.Received("/v3/open").size(); };
  const auto events = [&] { return backend.Call("accepted", {{"kind", "event"}}); };
  const auto wait = [&](double seconds) {
    runtime->Step(seconds);
    // Adds a frame but no time, so the sums of seconds below stay exact.
    runtime->Step(0);
    PumpUntilIdle();
  };
  Restart();
  Core().userId.clear();  // as on a first start
  PumpUntilIdle();
  ASSERT_TRUE(Core().IsOpenFinished()) << "play goes on after the first try";
  Tolvane::Event("early", 1);
  // The steps stop just short of each wait and then just pass it: 4.9 s and 5.1 s after the first
  // try, 9.8 s and 10.2 s after the second.
  for (const auto& [seconds, expected] : {std::pair{4.9, 1}, {0.2, 2}, {9.8, 2}, {0.4, 3}}) {
    wait(seconds);
    EXPECT_EQ(opens(), expected) << "the waits grow: 5 s, then 10 s";
  }
  EXPECT_EQ(Core().userId, "");
  EXPECT_THAT(events(), IsEmpty()) << "records wait for the user to be named";

  runtime->SetFocused(false);
  wait(0);
  EXPECT_EQ(opens(), 4) << "a change of focus tries again at once";
  EXPECT_EQ(Core().userId, "user-1");
  EXPECT_THAT(Service<Vendors>().journals.attribution.Names(), ElementsAre("t")) << "the remote events come then";
  Tolvane::Event("late", 1);
  // The early event was kept back and goes out together with the late one, both under the user's
  // id.
  PumpUntil([&] { return events().size() == 2; });
  for (const json& event : events()) {
    EXPECT_EQ(event["data"]["user_id"], "user-1") << event["data"]["type"];
    EXPECT_EQ(event["data"]["tolvane_id"], "user-1") << event["data"]["type"];
  }
  EXPECT_EQ(RemoteConfig::GetInt("speed", 0), 0) << "the values of a run do not change under the player";

  // Without a host no exchange takes place, so the 2 can only come from the saved configuration.
  // The count of opens stays at 4 even after ten minutes.
  settings.publisherHost = "";
  Open();
  EXPECT_EQ(RemoteConfig::GetInt("speed", 0), 2);
  EXPECT_EQ(Store::GetText("tolvane_user_id"), "user-1");
  wait(600);
  EXPECT_EQ(opens(), 4);
}

TEST_F(StartUp, RecordsWaitForTheUserOnlyUntilTheTriesAreAtTheirLongestWait) {
  backend.Script("/v3/open", {.status = 503, .times = 100});
  const auto events = [&] { return backend.Call("accepted", {{"kind", "event"}}); };
  Restart();
  Core().userId.clear();  // as on a first start
  PumpUntilIdle();
  Tolvane::Event("early", 1);
  // Tries at 5, 15, 35, 75, 155 and 315 s; the next would wait 300 s.
  for (int second = 0; second < 320; second += 5) {
    // Looked at before each step, so the event may go out in the last step at the earliest.
    EXPECT_THAT(events(), IsEmpty()) << second << " s";
    runtime->Step(5);
    runtime->Step(0);
    PumpUntilIdle();
  }
  // The first try and six more. The waits double from 5 s to 160 s, which adds up to 315 s;
  // doubling once more would give 320 s, above the longest wait of 300 s.
  EXPECT_EQ(backend.Received("/v3/open").size(), 7u);
  ASSERT_EQ(events().size(), 1u);
  EXPECT_EQ(events()[0]["data"]["type"], "early");
  // The record is sent without a user rather than held back for as long as the server fails.
  EXPECT_EQ(events()[0]["data"]["user_id"], nullptr);
}

TEST_F(StartUp, AnUntrustedCertificateIsRefused) {
  // Without this file the backend's certificate is unknown. The connection must break off before
  // any request is received, and the start-up must still finish.
  settings.caFile = "";
  Open();
  EXPECT_FALSE(Core().openResponse);
  EXPECT_THAT(backend.Received(), IsEmpty());
}

TEST_F(StartUp, ALocalConfigurationHoldsOverTheServersAndIsNotSaved) {
  backend.Call("publish", {{"remote", {{"speed", "2"}, {"size", "3"}}}});
  // The two are merged key by key: "speed" comes from the local text and "size" from the server.
  Open(R"({"data":{"keys":["speed"],"values":["9"]}})");
  EXPECT_EQ(RemoteConfig::GetInt("speed", 0), 9);
  EXPECT_EQ(RemoteConfig::GetInt("size", 0), 3);

  settings.publisherHost = "";
  Open();
  // Shows that the server's 2 was saved and the local 9 was not.
  EXPECT_EQ(RemoteConfig::GetInt("speed", 0), 2);
  Open("{nonsense");
  EXPECT_EQ(RemoteConfig::GetInt("speed", 0), 2) << "a malformed one leaves the saved one in force";

  // Damages the saved configuration between two runs; the next start has to get past it and leave
  // a log line.
  WriteFile(scratch.File("data/remote_config.json"), "{");
  Open();
  EXPECT_THAT(log, testing::Contains(HasSubstr("Could not parse saved config for logging: ")));
}

TEST_F(StartUp, ConsentIsAskedForUntilItIsAnsweredAndARefusalHidesTheAdvertisingId) {
  // Replaces the attribution vendor with one that has an advertising id to give.
  struct WithAdvertisingId : Attribution {
    InstallFacts Install() override { return {.advertisingId = "ad-id"}; }
    void TrackEvent(std::string_view) override {}
  };
  backend.Call("publish", {{"answer", {{"consent_required", true}}}});
  Open();
  EXPECT_TRUE(Core().NeedsConsent());
  // Must follow Open, since a restart brings new vendors.
  Service<Vendors>().attribution = std::make_unique<WithAdvertisingId>();
  Core().SetConsent(true);
  EXPECT_EQ(Core().idfa, "ad-id");
  Core().SetConsent(false);
  EXPECT_EQ(Core().idfa, "");

  // The server still asks for consent, but the saved answer settles it and goes out with the
  // request.
  Open();
  EXPECT_FALSE(Core().NeedsConsent());
  EXPECT_EQ(backend.Received("/v3/open").back().body["consent_status"], "denied");
}

TEST_F(StartUp, DynamicEventsFollowThePlayerAndAUniqueOneComesOnce) {
  // The first condition is malformed and the second token is not sent although its condition is
  // true; neither may disturb the events after them.
  backend.Call("publish", json::parse(R"({"events":[
      {"token":"broken","condition":"level >"},
      {"token":"TEMP_VORREL_1","condition":"true"},
      {"token":"launch","condition":"newSession == true"},
      {"token":"payer","condition":"ltv >= 1 && totalRewardedCount == 1","unique":true},
      {"token":"minute","condition":"timespend >= 1 && level == 5","unique":true}]})"));
  const auto tokens = [] { return Service<Vendors>().journals.attribution.Names(); };
  Open();
  BriskoEventUtils::GetInstance().CountRewarded();
  // The lifetime value goes 0.5, 1.0, 1.5. The "payer" condition holds at the second and third
  // update, but the event is unique and comes once.
  for (int i = 0; i < 3; ++i) LtvManager::GetInstance().UpdateRevenue(0.5f);
  Tolvane::LevelStarted(5);
  EXPECT_THAT(tokens(), ElementsAre("launch", "payer"));
  runtime->Run(61);
  EXPECT_THAT(tokens(), ElementsAre("launch", "payer")) << "time alone sets off no check";
  // A revenue of nothing changes no value but sets off the check, which now finds both the minute
  // and the level.
  LtvManager::GetInstance().UpdateRevenue(0);
  EXPECT_THAT(tokens(), ElementsAre("launch", "payer", "minute"));

  // "launch" is not unique and returns with each session, while the unique ones are remembered
  // across the restart.
  Open();
  EXPECT_THAT(tokens(), ElementsAre("launch"));
}

TEST_F(StartUp, AUniqueTokenWithACommaOrAPercentSignComesOnceAcrossRestarts) {
  backend.Call("publish", json::parse(R"({"events":[
      {"token":"a,b","condition":"true","unique":true},
      {"token":"50%2C","condition":"true","unique":true},
      {"token":"plain","condition":"true","unique":true},
      {"token":"old","condition":"true","unique":true}]})"));
  const auto tokens = [] { return Service<Vendors>().journals.attribution.Names(); };
  // Stored before the start, so "old" counts as sent already and must not come again.
  Store::SetText(BriskoEventUtils::KeySentTokens, "x,old,y");  // as every earlier build saved them
  Open();
  EXPECT_THAT(tokens(), ElementsAre("a,b", "50%2C", "plain"));
  // The list is separated by commas, so a comma inside a token is written as %2C and a percent
  // sign as %25: "50%2C" becomes "50%252C". Otherwise "a,b" would be read back as two tokens and
  // sent again.
  EXPECT_EQ(Store::GetText(BriskoEventUtils::KeySentTokens), "50%252C,a%2Cb,old,plain,x,y");

  Open();
  EXPECT_THAT(tokens(), IsEmpty());
}

TEST_F(StartUp, TheSettingsViewLoadsItsLinksUnlessThePopupIsEnabled) {
  // "Old" is not marked active and so must be missing from the links shown.
  backend.Call("publish", json::parse(R"({"links":[{"name":"Old"},{"name":"Terms","active":true}]})"));
  Open();
  Tolvane::ShowSettingsView();
  EXPECT_EQ(Service<SettingsView>().GetState(), SettingsView::State::Loading);
  // Closes the view while its request is still under way.
  Service<SettingsView>().Close();
  PumpUntilIdle();
  EXPECT_EQ(Service<SettingsView>().GetState(), SettingsView::State::Closed) << "a late answer must not reopen it";

  Tolvane::ShowSettingsView();
  PumpUntilIdle();
  EXPECT_EQ(Service<SettingsView>().GetState(), SettingsView::State::Ready);
  EXPECT_THAT(Service<SettingsView>().Links(), ElementsAre(testing::Field(&SocialButtonData::name, "Terms")));

  backend.Call("publish", json::parse(R"({"answer":{"internal_config":{"settings_popup_enabled":true}}})"));
  Open();
  Tolvane::ShowSettingsView();
  // Ready at once, without pumping, so the view did not wait for any links.
  EXPECT_EQ(Service<SettingsView>().GetState(), SettingsView::State::Ready);
}

TEST_F(StartUp, TheSecretReachesNoLogBreadcrumbOrFile) {
  // The answer itself contains the secret and logging is turned on, so the secret would show up
  // wherever the answer is written unmasked.
  backend.Call("publish",
               {{"remote", {{"tolvane_logs_enabled", "true"}}}, {"answer", {{"hash", backend.GameSecret()}}}});
  Open();
  Tolvane::Event("tap", 1);
  runtime->Frames();

  // The journals go away with the runtime, so they are copied before the reset.
  std::vector<std::string> everything = Service<Vendors>().journals.breadcrumbs.Names();
  everything.insert(everything.end(), log.begin(), log.end());
  // Ends the run before the files are read, so that whatever is written at shutdown is searched
  // too.
  runtime.reset();
  for (const auto& file : std::filesystem::directory_iterator(scratch.File("data")))
    everything.push_back(ReadFile(file));
  // Proves that the exchange was logged at all; an empty log would pass the next check without
  // meaning anything.
  EXPECT_THAT(log, testing::Contains(HasSubstr("<OPEN REQUEST> ")));
  EXPECT_THAT(everything, Not(testing::Contains(HasSubstr(backend.GameSecret()))));
}

}  // namespace
}  // namespace brawnik
