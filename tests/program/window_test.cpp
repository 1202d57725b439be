#include <csignal>

#include "platform/storage/database.h"
#include "platform/storage/files.h"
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

  void Open() {
    game = Launch({"--remote-config", scratch.File("remote.json")});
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
  T Stored(const std::string& key) const {
    T value{};
    Database{dataFolder / "store.db", ""}.Run("SELECT value FROM kv WHERE key = ?", {key},
                                              [&](auto columns) { value = std::get<T>(columns[0]); });
    return value;
  }
  double Muscle() const { return Stored<double>("MuscleF"); }

  void LiftPast(double muscle) const {
    AwaitThat("clicks add muscle", [&] {
      Click(kScreen / 2);
      return Muscle() > muscle;
    });
  }

  std::unique_ptr<ChildProcess> game;
  std::string window;
};

// The same screen, headless, says where its widgets are.
std::pair<Vec2, Vec2> NameFieldAndAcceptButton() {
  Scenario scenario = NewPlayer();
  scenario.screen = kScreen;
  Playtest game{scenario};
  game.Run(1);
  const auto center = [&](const char* path) { return game.Find(path).Get<ui::Widget>()->ScreenRect().Center(); };
  return {center("CharacterCreator/Name"), center("CharacterCreator/Accept")};
}

TEST_F(RealWindow, ANewPlayerLiftsIsKilledAndFindsTheMuscleAgain) {
  const auto [nameField, accept] = NameFieldAndAcceptButton();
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
  game->Signal(SIGTERM);
  EXPECT_EQ(game->AwaitExit(), 0);
  EXPECT_EQ(game->Output(), "");
}

}  // namespace
}  // namespace brawnik
