#include <csignal>
#include <random>
#include <thread>

#include "core/items/map.h"
#include "platform/storage/database.h"
#include "platform/storage/files.h"
#include "platform/storage/store.h"
#include "program_test.h"
#include "support/playtest/playtest.h"

namespace brawnik {
namespace {

// Wider than 3:4, so that every click has to allow for a side bar.
constexpr glm::ivec2 kWindow{500, 480}, kScreen{360, 480};

// Plays the real program through real X events, and watches its store from outside.
struct RealWindow : ProgramTest {
  RealWindow() {
    StartDisplay();
    // No idle lifts: all muscle comes from clicks.
    WriteFile(scratch.File("remote.json"), R"({"tag": "test", "data": {
        "keys": ["idleClickTime", "tolvane_minimum_time_to_load_gamescene"], "values": ["100000", "0"]}})");
  }

  void Start() { game = Launch(flags); }

  void Open() {
    Start();
    AwaitThat("the window opens", [&] {
      window = Xdo({"search", "--onlyvisible", "--name", "Brawnik"});
      if (!game->IsRunning()) throw std::runtime_error(game->Output());
      return !window.empty() && std::isdigit(window[0]);
    });
    window.pop_back();
    Xdo({"windowsize", window, std::to_string(kWindow.x), std::to_string(kWindow.y), "windowfocus", window});
  }

  void Click(glm::ivec2 screenPoint) const {
    Xdo({"mousemove", "--window", window, std::to_string(screenPoint.x + (kWindow.x - kScreen.x) / 2),
         std::to_string(kWindow.y - screenPoint.y), "click", "1"});
  }

  template <class T>
  static T StoredIn(const std::filesystem::path& file, const std::string& key) {
    T value{};
    Database{file, ""}.Run("SELECT value FROM kv WHERE key = ?", {key},
                           [&](auto columns) { value = std::get<T>(columns[0]); });
    return value;
  }
  template <class T>
  T Stored(const std::string& key) const {
    return StoredIn<T>(dataFolder / "store.db", key);
  }
  double Muscle() const { return Stored<double>("MuscleF"); }

  void LiftPast(double muscle) const {
    AwaitThat("clicks add muscle", [&] {
      Click(kScreen / 2);
      return Muscle() > muscle;
    });
  }

  std::vector<std::string> flags{"--remote-config", scratch.File("remote.json")};
  std::unique_ptr<ChildProcess> game;
  std::string window;
};

// The same screen, headless, says where its widgets are.
std::pair<Vec2, Vec2> Centers(Scenario scenario, const char* first, const char* second) {
  scenario.screen = kScreen;
  Playtest game{scenario};
  game.Run(1);
  const auto center = [&](const char* path) { return game.Find(path).GetBelow<ui::Widget>()->ScreenRect().Center(); };
  return {center(first), center(second)};
}

TEST_F(RealWindow, ANewPlayerLiftsIsKilledAndFindsTheMuscleAgain) {
  const auto [nameField, accept] = Centers(NewPlayer(), "CharacterCreator/Name", "CharacterCreator/Accept");
  Open();
  AwaitThat("the game scene is up", [&] { return !Stored<std::string>("Garden_Save").empty(); });
  AwaitThat("the creator is finished", [&, nameField = nameField, accept = accept] {
    Click(nameField);
    Xdo({"sleep", "1", "type", "Zed"});
    Click(accept);
    Xdo({"sleep", "1"});
    return !Stored<std::string>("PlayerInfo").empty();
  });
  EXPECT_NE(Stored<std::string>("PlayerInfo").find("Zed"), std::string::npos);

  LiftPast(4);
  game->Signal(SIGKILL);
  game->AwaitExit();
  const double earned = Muscle();
  EXPECT_GT(earned, 4);

  Open();
  AwaitThat("a click changes the muscle", [&] {
    Click(kScreen / 2);
    return Muscle() != earned;
  });
  EXPECT_GT(Muscle(), earned);

  // Hiding the window pauses the game, and a signal still ends it in good order.
  EXPECT_EQ(Stored<std::string>("OfflineEarn"), "");
  Xdo({"windowunmap", window});
  AwaitThat("the pause is stored", [&] { return !Stored<std::string>("OfflineEarn").empty(); });
  // A backup that takes the file and leaves the log behind finds it all the same.
  AwaitThat("the pause leaves all in the file itself", [&] {
    copy_file(dataFolder / "store.db", scratch.File("backup.db"), std::filesystem::copy_options::overwrite_existing);
    return !StoredIn<std::string>(scratch.File("backup.db"), "OfflineEarn").empty();
  });
  game->Signal(SIGTERM);
  EXPECT_EQ(game->AwaitExit(), 0);
  EXPECT_EQ(game->Output(), "");
}

// Money, muscle and what the lift objects cost, all from one commit. Lifting raises it and nothing lowers it, so it
// falls when a frame is lost or when only half of a sale or a purchase is stored.
double Worth(const std::filesystem::path& folder) {
  double worth = 0;
  Database{folder / "store.db", ""}.Run("SELECT key, value FROM kv", {}, [&](auto columns) {
    const std::string& key = std::get<std::string>(columns[0]);
    EXPECT_FALSE(key.ends_with("_Damaged")) << key;
    if (key == "MuscleF") worth += std::get<double>(columns[1]);
    if (key == "TotalCurrency") worth += std::stod(std::get<std::string>(columns[1]));
    if (key != "Garden_Save") return;
    const auto map = FromJson<MapRecord>(std::get<std::string>(columns[1]));
    for (const auto& item : map.ItemGroup.items) worth += item->Unlocked() ? item->Cost : 0;
  });
  return worth;
}

// Records of sales waiting for the analytics server, which this test keeps out of reach. The queue commits after the
// store at the end of a frame, so a sale's record there means that the frame of the sale is over.
std::int64_t SalesQueued(const std::filesystem::path& folder) {
  std::int64_t sales = 0;
  try {
    Database{folder / "uploads.db", ""}.Run("SELECT count(*) FROM queue WHERE entry LIKE '%MuscleSell%'", {},
                                            [&](auto columns) { sales = std::get<std::int64_t>(columns[0]); });
  } catch (const FileError&) {
    // Not made yet.
  }
  return sales;
}

struct KilledAtRandom : RealWindow {
  KilledAtRandom() {
    WriteFile(scratch.File("remote.json"), scenario.RemoteConfigText());
    WriteFile(scratch.File("settings.json"),
              R"({"analyticsHost": "https://127.0.0.1:9", "gameId": "test", "gameSecret": "test"})");
    flags.insert(flags.end(), {"--settings", scratch.File("settings.json")});
    const App app{{.dataFolder = dataFolder}};
    for (const auto& prepare : scenario.preparations) prepare();
  }

  void Open() {
    RealWindow::Open();
    AwaitThat("play goes on", [&] { return Worth(dataFolder) > worth; });
  }

  void ExpectNothingLostIn(const std::filesystem::path& folder) {
    const double before = std::exchange(worth, Worth(folder));
    EXPECT_GE(worth, before);
  }

  // The test reads a copy, and leaves it to the game to recover what the kill left behind.
  void Kill() {
    game->Signal(SIGKILL);
    EXPECT_EQ(game->AwaitExit(), 128 + SIGKILL);
    EXPECT_EQ(game->Output(), "");
    remove_all(scratch.File("copy"));
    copy(dataFolder, scratch.File("copy"));
    ExpectNothingLostIn(scratch.File("copy"));
  }

  void KillWithin(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds{dice() % milliseconds});
    Kill();
  }

  const Scenario scenario =
      ReturningPlayer().Undisturbed().WithMuscle(1e6).WithMoney(1).WithRemote("idleClickTime", "0");
  std::minstd_rand dice{11};
  double worth = 1e6 + 1;
};

TEST_F(KilledAtRandom, TheGameReopensWithAllThatItHad) {
  const auto [sell, buy] = Centers(scenario, "Sell", "BuyNext");
  for (int round = 0; round < 5; ++round) {
    Start();
    KillWithin(1500);

    Open();
    for (int clicks = 4 + dice() % 8; clicks > 0; --clicks) {
      ExpectNothingLostIn(dataFolder);
      Click(clicks % 2 == 0 ? sell : buy);
    }
    KillWithin(1500);
  }
  dataFolder = scratch.File("copy");
  EXPECT_GT(Stored<std::int64_t>("tolvane_current_level"), 0) << "the clicks sold and bought";
}

TEST_F(KilledAtRandom, ASaleIsStoredWholeByTheEndOfItsFrame) {
  const Vec2 sell = Centers(scenario, "Sell", "BuyNext").first;
  const std::filesystem::path copy = scratch.File("copy") / "store.db";
  for (int round = 0; round < 3; ++round) {
    // Far more muscle than the idle lifts between the sale and the kill could bring back, however slow the machine,
    // so that muscle left over in the copy can only be muscle that the sale did not take away.
    {
      const App app{{.dataFolder = dataFolder}};
      Store::SetFloat("MuscleF", Store::GetFloat("MuscleF") + 1e6f);
    }
    worth = Worth(dataFolder);
    Open();
    const double money = std::stod(Stored<std::string>("TotalCurrency")), muscle = Muscle();
    const std::int64_t sales = SalesQueued(dataFolder);
    Click(sell);
    AwaitThat("the frame of the sale ends", [&] { return SalesQueued(dataFolder) > sales; });
    Kill();
    EXPECT_GE(std::stod(StoredIn<std::string>(copy, "TotalCurrency")), money + muscle);
    EXPECT_LT(StoredIn<double>(copy, "MuscleF"), muscle);
  }
}

}  // namespace
}  // namespace brawnik
