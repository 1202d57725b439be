#include <gmock/gmock.h>

#include "platform/render/offscreen.h"
#include "random_player.h"

namespace brawnik {
namespace {

struct Save {
  const char* name;
  Scenario (*make)();
};

Scenario Early() {
  return ReturningPlayer()
      .AtLevel(2)
      .WithMuscle(200)
      .WithMoney(300)
      .WithStored("Rated", 0)
      .WithStored("Color_Save", R"({"items": [{"Id": "Color Picker", "Unlocked": true}]})");
}

// The last one is a purchase away from the end, with nearly all the muscle that a float holds.
constexpr Save kSaves[] = {
    {"New", NewPlayer},
    {"Early", Early},
    {"Middle", [] { return ReturningPlayer().AsGirl().AtLevel(41).WithMuscle(1e5f).WithMoney(3e8); }},
    {"Last", [] { return ReturningPlayer().AtLevel(91).WithMuscle(3e38f).WithMoney(1e12); }},
};

const Save& SaveOf(int seed) { return kSaves[seed % std::size(kSaves)]; }

// The seed also decides the device, the screen, the frame rate and some switches.
Scenario Varied(Scenario save, int seed) {
  constexpr DeviceKind kDevices[] = {DeviceKind::Android, DeviceKind::IPhone, DeviceKind::Desktop};
  constexpr glm::ivec2 kScreens[] = {{720, 1280}, {540, 1260}, {768, 1024}};
  constexpr double kFrameRates[] = {10, 20, 30};
  Random dice(seed);
  Scenario scenario = Crowded(std::move(save));
  scenario.seed = seed;
  scenario.settings.device = kDevices[seed % 3];
  scenario.screen = kScreens[dice.Next(0, 3)];
  scenario.frameSeconds = 1 / kFrameRates[dice.Next(0, 3)];
  for (const char* flag : {"OfferXButton", "AdBreakMode_IOS", "ShowAllPowerupButtonsStartup"})
    scenario.WithRemote(flag, dice.Next(0, 2) ? "true" : "false");
  return scenario.WithRemote("admin_mode", seed % 7 == 6 ? "true" : "false");
}

// Gives the screens that it came to.
std::set<std::string> PlayAtRandom(const Scenario& scenario, int rounds = 12) {
  Playtest game{scenario};
  RandomPlayer player(game, scenario.seed);
  for (int round = 1; round <= rounds; ++round) {
    player.Play(40);
    if (round == 7) player.OutlastBoosts();
    if (round % 4 == 0) player.Reopen((round / 4 + scenario.seed) % 2 == 0, 3600);
    if (round % 4 != 2) player.ReturnToPlay();
  }
  return player.ScreensSeen();
}

using RandomPlay = testing::TestWithParam<int>;

TEST_P(RandomPlay, NeverBreaksTheGame) { PlayAtRandom(Varied(SaveOf(GetParam()).make(), GetParam())); }

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(0, 8 * Thoroughness()),
                         [](const auto& info) { return SaveOf(info.param).name + std::to_string(info.param); });

// Short, small and jerky, because every frame is drawn.
TEST(RandomPlayer, NeverBreaksTheRenderer) {
  Scenario scenario = Varied(Early(), 0);
  scenario.preparations.push_back(DrawEveryFrameOffscreen);
  scenario.screen = {180, 320};
  scenario.frameSeconds = 0.2;
  PlayAtRandom(scenario, 4);
}

// Or the tests above would prove less than they seem to.
TEST(RandomPlayer, ComesToEveryScreen) {
  std::set<std::string> unseen = RandomPlayer::AllScreens();
  for (int run = 0; run < 20 && !unseen.empty(); ++run) {
    Scenario scenario = Varied(run == 0 ? NewPlayer() : Early(), 3 * run);
    scenario.frameSeconds = 0.125;
    for (const std::string& screen : PlayAtRandom(scenario, 6)) unseen.erase(screen);
  }
  EXPECT_THAT(unseen, testing::IsEmpty());
}

}  // namespace
}  // namespace brawnik
