/*
 * Plays events through the public calls into a scripted backend and checks what it accepted, in
 * which order, and how often each request was tried. Time moves when a test steps it, so back-off
 * and level times come out exact. Settings go in before Open, events follow, and Wait or
 * AwaitEvents then drives the sending that the assertions read.
 */
#include <csignal>

#include "services/sdk/ltv_manager.h"
#include "services/sdk/publisher_test.h"
#include "services/sdk/tolvane.h"

namespace brawnik {
namespace {

using nlohmann::json;

class Uploads : public PublisherTest {
 protected:
  json Events() { return backend.Call("accepted", {{"kind", "event"}}); }

  json AwaitEvents(std::size_t count) {
    PumpUntil([&] { return Events().size() >= count; });
    return Events();
  }

  // Lets that much time pass, and sees whatever is sent then to its end.
  void Wait(double seconds) {
    runtime->Step(seconds);
    runtime->Step(0);
    PumpUntilIdle();
  }
};

TEST_F(Uploads, AnEventCarriesItsLevelAndItsParametersInSlots) {
  Open();
  LtvManager::GetInstance().UpdateRevenue(0.25f);
  Tolvane::LevelStarted(4, "Anvil");
  Wait(2);
  // The strings a and b take slots 1 and 2, so slot 3 keeps a null key and value. An unused number
  // slot differs: its key is null but its value is 0.
  Tolvane::Event("tap", 4, Params::New().Set("a", "x").Set("b", "y").Set("n", 7).Set("r", 0.5).CustomString("note"));
  Tolvane::LevelCompleted(4, "Anvil");

  const json events = AwaitEvents(3);
  const json &tap = events[1]["data"], &completed = events[2]["data"];
  const json expected = json::parse(R"({"type":"tap","level":4,"level_id":"Anvil","level_time":0,"ltv":0.25,
      "key_string2":"b","value_string2":"y","key_string3":null,"value_string3":null,"key_int1":"n","value_int1":7,
      "key_int2":null,"value_int2":0,"key_double1":"r","value_double1":0.5,"custom_data":"note","platform":"android",
      "user_id":"user-1","tolvane_id":"user-1","mirror_data":[],"sdk_version":"2026.02.4"})");
  for (const auto& [key, value] : expected.items()) EXPECT_EQ(tap[key], value) << key;
  // Both events come two seconds after the level start, yet just the completion carries the 2000
  // milliseconds; the tap above reports 0.
  EXPECT_EQ(completed["level_time"], 2000);
  EXPECT_EQ(completed["custom_data"], nullptr);
  EXPECT_EQ(completed["order"], tap["order"].get<int>() + 1);
  EXPECT_EQ(events[1]["current_session_id"], tap["session_id"]);
  EXPECT_EQ(events[1]["is_offline"], false);
}

TEST_F(Uploads, AHostSetInCodeWithATrailingSlashGetsOneSlashBeforeThePath) {
  settings.publisherHost = settings.analyticsHost = backend.Url("//");
  Open();
  Tolvane::Event("tap", 1, {});
  AwaitEvents(1);
  EXPECT_EQ(backend.Received().front().path, "/v3/open");
  EXPECT_EQ(backend.Received().back().path, "/v3/event");
}

TEST_F(Uploads, RecordsMadeWhileTheServerIsDownArriveAfterACrashNoneMissing) {
  constexpr int kRecords = 60;
  const auto playOfflineAndCrash = [this] {
    settings.publisherHost = "";
    settings.analyticsHost = "https://127.0.0.1:1";
    Restart();
    for (int i = 0; i < kRecords; ++i) {
      Tolvane::Event("tap", i);
      Wait(0.1);
    }
    // SIGKILL cannot be caught, so no destructor or exit handler gets to save anything: what
    // arrives later was already stored.
    raise(SIGKILL);
  };
  // The death test runs its statement in a child process, which builds its own runtime, so this
  // one must be gone first.
  runtime.reset();
  EXPECT_EXIT(playOfflineAndCrash(), testing::KilledBySignal(SIGKILL), "");

  Open();
  const json events = AwaitEvents(kRecords);
  for (int i = 0; i < kRecords; ++i) EXPECT_EQ(events[i]["data"]["level"], i);
  EXPECT_EQ(events[0]["is_offline"], true);

  Wait(0);
  Open();
  // A hundred seconds give a record wrongly left in storage time to go out a second time.
  Wait(100);
  EXPECT_EQ(Events().size(), kRecords) << "what was sent is not sent again";
}

TEST_F(Uploads, RetriesBackOffAndAChangeOfFocusCutsTheWaitShort) {
  Open();
  backend.Script("/v3/event", {.status = 503});
  Tolvane::Event("tap", 1);
  // Waits of 1, 2, 4 and 8 seconds put the tries at 0, 1, 3, 7 and 15. The extra hundredth carries
  // a step past the moment a try falls due, and the loop ends at 16.16 seconds.
  for (int second = 0; second <= 16; ++second) Wait(second == 0 ? 0 : 1.01);
  EXPECT_EQ(backend.Received("/v3/event").size(), 5) << "after 0, 1, 3, 7 and 15 seconds";

  backend.Recover();
  runtime->SetFocused(false);
  EXPECT_EQ(AwaitEvents(1)[0]["is_fail"], true);
}

TEST_F(Uploads, ARecordTheServerRefusesGivesWayAndIsKept) {
  backend.Call("publish", {{"refused", "odd"}});
  Open();
  Tolvane::Event("odd", 1);
  Tolvane::Event("plain", 2);
  for (int i = 0; i < 5; ++i) Wait(10);
  // The refused record was made first, but after 50 seconds the later one has overtaken it instead
  // of waiting behind it.
  EXPECT_EQ(Events().at(0)["data"]["type"], "plain");

  backend.Call("publish", {{"refused", ""}});
  Wait(60);
  EXPECT_EQ(AwaitEvents(2)[1]["data"]["type"], "odd");
}

}  // namespace
}  // namespace brawnik
