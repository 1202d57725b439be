/*
 * Runs the whole game against a loopback backend, and offline, to check loading, consent, reported
 * sales, the debug console and the notices about damaged or failing saves. The backend's traffic
 * is moved on by pumping and the game by running frames, so online tests alternate the two. Crash
 * and Restart begin a new run on the same stored data, which shows what was really kept.
 */
#include <gmock/gmock.h>

#include "platform/device/browser.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/store.h"
#include "platform/ui/text.h"
#include "platform/vendor/vendors.h"
#include "services/sdk/brisko_ads_load.h"
#include "support/loopback_backend.h"
#include "support/playtest/playtest.h"
#include "support/pump.h"

namespace brawnik {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The manager does not exist on the loading screen, hence the check for null before its state is
// read.
void WaitForTheGame(Playtest& game) {
  game.RunUntil([] { return GameManager::instance && GameManager::instance->inIdle; });
  game.Frames();
}

void OpenPrivacyView(Playtest& game) {
  game.Press("Settings");
  game.Run(1);
  game.Press("Privacy");
}

// The shipped game with the loopback backend as its publisher. It starts on the loading screen.
class Online : public testing::Test {
 protected:
  Online() {
    start.settings.gameId = backend.GameId();
    start.settings.gameSecret = backend.GameSecret();
    start.settings.caFile = backend.CaFile();
    start.settings.publisherHost = start.settings.analyticsHost = backend.Url();
    // Drops the scenario's own minimum loading time, so that a test can publish one from the
    // server.
    start.remote.erase("tolvane_minimum_time_to_load_gamescene");
    start.staysOnLoadingScreen = true;
  }
  // Runs after the test's own game is gone, so each online test also fails on anything the backend
  // objected to.
  ~Online() override { EXPECT_THAT(backend.Complaints(), testing::IsEmpty()); }

  static void Load(Playtest& game) {
    // Lets the server's answers arrive first; the game then finishes loading with them in hand.
    PumpUntilIdle();
    WaitForTheGame(game);
  }

  LoopbackBackend backend;
  Scenario start = ReturningPlayer().Undisturbed();
};

TEST_F(Online, TheServersValuesChangeTheGame) {
  backend.Call("publish", json::parse(R"({"remote":{"fever_per_click":"12.5","live_ops_tool_enabled":"true",
                                          "tolvane_minimum_time_to_load_gamescene":"1"}})"));
  Playtest game{start};
  EXPECT_TRUE(game.IsDisplayed("StudioLogo/Logo"));
  Load(game);
  // The published minimum of one second is what sets the loading time here.
  EXPECT_NEAR(Clock::RealTime(), 1, 0.2);
  EXPECT_EQ(game.Player().FeverPerClick, 12.5f);
  EXPECT_EQ(Service<Vendors>().journals.liveOps.Count("iap_init"), 1);
  EXPECT_TRUE(TolvaneCore::Instance->GetAdapter<BriskoTolvaneManager>());
}

TEST_F(Online, ASilentServerDelaysTheGameByLessThanFiveSeconds) {
  // The request is held without an answer, so the game has to give up waiting and start by itself.
  backend.Script("/v3/open", {.hold = true});
  Playtest game{start};
  WaitForTheGame(game);
  EXPECT_LT(Clock::RealTime(), 4);
}

TEST_F(Online, ASaleArrivesAsASignedTransactionEvenIfTheServerWasDown) {
  Playtest game{start.WithMuscle(120).WithMoney(30)};
  Load(game);
  backend.GoDown();
  game.Press("Sell");
  game.Run(1);
  backend.Recover();
  // No frame runs between the recovery and the crash, so the sale has to come from what was stored
  // while the server was down.
  game.Crash();

  json sales;
  PumpUntil([&] { return !(sales = backend.Call("accepted", {{"kind", "transaction"}})).empty(); });
  // The sale turns 120 muscle into 120 money, and with the 30 already there the final amount is
  // 150.
  const json expected{{"type", "Money"},     {"source", "MuscleSell"}, {"amount", 120},
                      {"final_amount", 150}, {"user_id", "user-1"},    {"user_tag", "NOT_TAGGED"}};
  // Compares the listed keys alone, so the transaction may carry further ones.
  for (const auto& [key, value] : expected.items()) EXPECT_EQ(sales[0]["data"][key], value) << key;
}

TEST_F(Online, TheGameWaitsForConsentWhichCanBeChangedInThePrivacyView) {
  backend.Call("publish", json::parse(R"({
      "answer": {"consent_required": true, "gdpr_body_text": "May we?",
                 "gdpr_option_1": "Run this", "gdpr_option_1_data": "file:///bin/sh",
                 "gdpr_option_2": "Terms", "gdpr_option_2_data": "https://example.com/terms"},
      "links": [{"name": "News", "url": "https://example.com/news", "active": true}]})"));
  Playtest game{start};
  std::vector<std::string> opened;
  Service<Browser>().opened.Connect([&opened](const std::string& url) { opened.push_back(url); });
  PumpUntilIdle();
  // Consent has no time limit, unlike a silent server: the question is still there after ten
  // seconds.
  game.Run(10);
  EXPECT_EQ(game.Text("ConsentText"), "May we?");
  game.Press("Link1");
  game.Press("ConsentDecline");
  WaitForTheGame(game);
  EXPECT_EQ(TolvaneCore::Instance->consentStatus, "denied");

  OpenPrivacyView(game);
  // The view's links come from the server, so the button can be pressed only after some pumping.
  PumpUntil([&] { return game.CanPress("PrivacyView/Link1"); });
  game.Press("PrivacyView/Link1");
  game.Press("ConsentOn");
  EXPECT_EQ(game.Text("UserId"), "Player ID user-1");
  // Of the two consent options, just the one with a web address is opened; the file address must
  // not appear.
  EXPECT_THAT(opened, ElementsAre("https://example.com/terms", "https://example.com/news"));

  game.Restart();
  Load(game);
  // The choice made in the privacy view replaced the earlier refusal, outlived the restart and is
  // sent when the next session opens.
  EXPECT_EQ(backend.Received("/v3/open").back().body["consent_status"], "granted");
}

TEST(PrivacyView, WorksOfflineAndClosesAgain) {
  Playtest game{ReturningPlayer().Undisturbed()};
  OpenPrivacyView(game);
  EXPECT_FALSE(game.IsDisplayed("PrivacyLoading"));
  game.Press("PrivacyViewClose");
  EXPECT_TRUE(game.CanPress("Privacy"));
}

TEST(DebugConsole, IsThereInAdminModeOnlyAndShowsWhatHappens) {
  Playtest game{ReturningPlayer().Undisturbed().WithMuscle(5)};
  EXPECT_FALSE(game.IsDisplayed("ConsoleOpen"));
  game.scenario.WithRemote("admin_mode", "true");
  game.Restart();

  // Presses first and reads afterwards, so each call sees the page its button leads to. The panel
  // must be open before the other buttons are used.
  const auto rowsOf = [&game](std::string_view button) {
    game.Press(button);
    std::vector<std::string> rows;
    for (const ui::Text* row : game.Find("ConsolePanel").GetAllBelow<ui::Text>()) rows.push_back(row->text);
    return rows;
  };
  game.Press("Sell");
  for (int line = 0; line < 40; ++line) Log::Info("line " + std::to_string(line));
  EXPECT_THAT(rowsOf("ConsoleOpen"), Contains("line 39"));
  EXPECT_THAT(rowsOf("ConsoleOlder"), Contains("line 0"));
  EXPECT_THAT(rowsOf("ConsoleEvents"), Contains(HasSubstr("Muscle_Sell_Score_Control")));
  EXPECT_THAT(rowsOf("ConsoleRemote"), Contains("admin_mode = true"));
}

TEST(SaveNotices, ThePlayerIsToldOfADamagedStore) {
  Playtest game{ReturningPlayer().Undisturbed()};
  EXPECT_FALSE(game.IsDisplayed("SaveNotice"));
  const auto store = Service<DataFolder>().File("store.db");
  WriteFile(store, "this is not a database");
  // The write-ahead log goes too, so that no pages are left in it to stand in for the damaged
  // store.
  std::filesystem::remove(store.string() + "-wal");
  game.Crash();

  game.Run(1);
  EXPECT_THAT(game.Text("SaveNoticeText"), HasSubstr("store.db.damaged"));
  game.Press("SaveNoticeOk");
  EXPECT_FALSE(game.IsDisplayed("SaveNotice"));
}

TEST(SaveNotices, ThePlayerIsToldOfADamagedLog) {
  Playtest game{ReturningPlayer().Undisturbed().WithMoney(50)};
  // Pausing brings the 50 into the store file itself, so the commits of 60 and 70 that follow are
  // in the log alone.
  game.GetRuntime().SetPaused(true);
  game.GetRuntime().SetPaused(false);
  for (const double money : {60, 70}) {
    game.Game().SetTotalCurrency(money);
    game.Frames();
  }
  // What a kill in this frame leaves, with a page of the log damaged.
  const std::filesystem::path store = Service<DataFolder>().File("store.db"), log = store.string() + "-wal";
  const std::string stored = ReadFile(store);
  std::string logged = ReadFile(log);
  logged[100] ^= 1;  // in the first commit after the pause
  // Both files are written back during the crash, over whatever the ending run leaves behind.
  game.Crash([&] {
    WriteFile(store, stored);
    WriteFile(log, logged);
  });

  game.Run(1);
  EXPECT_THAT(game.Text("SaveNoticeText"), HasSubstr("store.db-wal.damaged"));
  // Reading a log stops at its first bad page, so the sound commit of 70 is lost along with the
  // damaged 60, and the 50 in the store remains.
  EXPECT_EQ(game.Game().TotalCurrency(), 50);
  game.Press("SaveNoticeOk");
  EXPECT_FALSE(game.IsDisplayed("SaveNotice"));
}

TEST(SaveNotices, ThePlayerIsToldOnceWhileSavingFails) {
  Playtest game{ReturningPlayer().Undisturbed().WithMuscle(120)};
  // A second connection holds its transaction open while the body runs, so the game cannot write
  // until the lambda returns.
  Database(Service<DataFolder>().File("store.db"), "").Transaction([&game] {
    game.Press("Sell");
    game.Run(3);
    EXPECT_THAT(game.Text("SaveNoticeText"), HasSubstr("cannot be saved"));
    game.Press("SaveNoticeOk");
    // Saving still fails during these five seconds, but a notice once dismissed must not come
    // back.
    game.Run(5);
    EXPECT_FALSE(game.IsDisplayed("SaveNotice"));
  });
  game.Frames();
  EXPECT_EQ(Service<Store>().SaveProblem(), "");
  game.Crash();
  // The sale was made while nothing could be written. It was kept in memory and saved by the
  // frames after the lock was released.
  EXPECT_EQ(game.Game().TotalCurrency(), 120);
}

}  // namespace
}  // namespace brawnik
