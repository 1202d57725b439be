/*
 * Plays the game through a scripted session and checks the character: lifting, growth, fever,
 * camera gestures, upgrades and looks. Most tests build a scenario, start a Playtest from it, act
 * by taps, drags or direct calls, let game time run, and then read the player's state. Growth
 * tables and upgrade prices are also checked alone, without a game. Time passes only as a test
 * asks for it, so the seconds given to Run are part of what is checked.
 */
#include <gmock/gmock.h>

#include "platform/scene/camera.h"
#include "platform/storage/store.h"
#include "screens/hub/ui_manager.h"
#include "screens/mini_popups/mini_popup_ui.h"
#include "screens/paint/paint_manager.h"
#include "screens/sound/sound_manager.h"
#include "support/playtest/playtest.h"

namespace brawnik {
namespace {

// Idle lifts are off so that muscle changes only by what a test does itself.
Scenario Calm() { return ReturningPlayer().Undisturbed().WithoutIdleLifts(); }

TEST(Lifting, ATapOnTheWorldLiftsOnceAndATapOnAButtonDoesNot) {
  Playtest game{Calm()};
  game.Tap();
  game.Tap();
  game.Run(2);
  EXPECT_EQ(game.Text("Muscle"), "1") << "the hand was busy for the second tap";
  game.Press("Settings");
  game.Run(2);
  EXPECT_EQ(game.Player().Muscle(), 1);
}

TEST(Lifting, GoesOnByItselfAtTheRemotePace) {
  // The remote pace brings back the idle lifts that Calm() turns off. Eleven seconds hold five
  // whole periods of two, and end a second before the sixth.
  Playtest game{Calm().WithRemote("idleClickTime", "2")};
  game.Run(11);
  EXPECT_EQ(game.Player().Muscle(), 5);
}

TEST(Growth, FollowsTheTableAndItsLastSlope) {
  // Each row is muscle, scale and shape weight. Below the first row the values run from scale 1
  // and weight 120, so 50 lies halfway, at 1.25 and 90. Past the last row its slope goes on: from
  // 100 to 300 the scale gains 1 and the weight loses 40, so 500 gives 3.5 and -20.
  const GrowthTable table{{{100, 1.5f, 60}, {300, 2.5f, 20}}};
  const std::tuple<float, float, float> cases[] = {
      {0, 1, 120}, {50, 1.25f, 90}, {100, 1.5f, 60}, {200, 2, 40}, {500, 3.5f, -20}};
  for (const auto& [muscle, scale, weight] : cases) {
    EXPECT_FLOAT_EQ(table.At(muscle).scale, scale) << muscle;
    EXPECT_FLOAT_EQ(table.At(muscle).shapeWeight, weight) << muscle;
  }
}

TEST(Growth, TheBestHeightOutlastsASaleAndTheCameraKeepsTheBodyInView) {
  Playtest game{Calm().WithMuscle(1e6f)};
  game.Run(2);
  const float tall = game.Player().HeadHeight();
  // Taken before the sale, as the camera must bring the much smaller body's head back to about
  // this height on the screen.
  const float headOnScreen = Camera::Main()->WorldToScreen({0, tall, 0}).y;
  game.Press("Sell");
  game.Run(4);
  EXPECT_LT(game.Player().HeadHeight(), tall / 5);
  EXPECT_NEAR(Camera::Main()->WorldToScreen({0, game.Player().HeadHeight(), 0}).y, headOnScreen, 40);
  game.Restart();
  EXPECT_GE(game.Player().MaxScoreHeight(), tall);
}

TEST(Fever, IsEarnedByFastTappingFromItsLevelOn) {
  {
    // The same eight seconds of tapping that show the meter at level 3 must show nothing at level
    // 2.
    Playtest early{Calm().AtLevel(2)};
    early.TapFor(8);
    EXPECT_FALSE(early.IsDisplayed("Fever"));
  }
  Playtest game{Calm().AtLevel(3)};
  CharacterController& player = game.Player();
  game.TapFor(8);
  EXPECT_TRUE(game.IsDisplayed("Fever"));
  game.Run(10);
  EXPECT_FALSE(game.IsDisplayed("Fever")) << "the meter drains without taps";

  // Taps in bouts of a second and stops at the first that starts the fever, so that little of it
  // is used up before the checks. Thirty bouts without one fail the test.
  for (int second = 0; second < 30 && !player.FeverStarted; ++second) game.TapFor(1);
  ASSERT_TRUE(player.FeverStarted);
  EXPECT_TRUE(player.Hands[1].avaible);
  EXPECT_EQ(player.ExtraTap, 5);
  game.Run(1);
  EXPECT_EQ(SoundManager::instance->MusicSource->pitch, 1.5f);

  // With the second above, 15.5 seconds have passed since the fever was seen to start, which
  // outlasts it.
  game.Run(14.5);
  EXPECT_FALSE(player.FeverStarted);
  EXPECT_FALSE(player.Hands[1].avaible);
  game.TapFor(10);
  EXPECT_FALSE(player.FeverStartedFilling) << "the next one has to wait";
}

// With the fever popup closed at once, it is the delay alone that holds the next fever back: steady tapping starts
// filling on the frame that ends five seconds of it, counted from the frame on which the delay is over.
TEST(Fever, FillsAgainNoSoonerThanItsDelayAfterTheLast) {
  Scenario scenario = Calm().AtLevel(3).WithRemote("fever_delay", "20");
  // A sixteenth is exact in binary, so adding up frames gathers no rounding error.
  scenario.frameSeconds = 1.0 / 16;  // so that the clock lands on the edge
  Playtest game{scenario};
  CharacterController& player = game.Player();
  player.StartFever(1);
  game.RunUntil([&] { return !player.FeverStarted; }, 3);
  UIManager::instance->MiniPopupUI->CloseMiniPopup();
  // Twenty seconds of delay, then five of steady tapping.
  const double edge = *player.LastFeverTime + 20 + 5;

  // Twice a second, up to the frame before the edge.
  const double frame = scenario.frameSeconds;
  // The half frames keep the comparisons off exact ties. The last plain frame begins two frames
  // before the edge and the last tap three, so either way the loop ends one frame before it.
  while (Clock::GameTime() < edge - 1.5 * frame) {
    const bool tapDue = Clock::GameTime() - player.LastClickTime >= 0.5;
    if (tapDue && Clock::GameTime() < edge - 2.5 * frame) {  // a tap takes two frames
      game.Tap();
    } else {
      game.Frames();
    }
  }
  EXPECT_FALSE(player.FeverStartedFilling);
  game.Frames();
  EXPECT_TRUE(player.FeverStartedFilling);
}

TEST(Fever, StartedTwiceRefillsTheMeterAndAddsNothing) {
  Playtest game{Calm()};
  CharacterController& player = game.Player();
  player.StartFever(10);
  game.Run(5);
  player.StartFever(10);
  // The pause holds the meter: twenty seconds are twice the fever's length, yet it stays at the
  // 100 that the second start gave it.
  SDKManager::instance->AddPauseJob("Test");
  game.Run(20);
  EXPECT_EQ(player.Fever, 100);

  SDKManager::instance->RemovePauseJob("Test");
  game.Run(10.5);
  // Had the second start added its extra taps again, some would be left here after the one ending.
  EXPECT_EQ(player.ExtraTap, 0);
  EXPECT_FALSE(player.Hands[1].avaible);
}

TEST(CameraGestures, ADragTurnsWithinTheFrontSectorAndTheWheelZoomsWithinLimits) {
  Playtest game{Calm()};
  const CharacterController& player = game.Player();
  const auto yaw = [&] { return Yaw(player.CameraCenter->LocalRotation()); };
  // Thirty pixels in ten steps make three a frame, too slow to turn the camera.
  game.Drag({300, 700}, {330, 700}, 10);
  EXPECT_EQ(yaw(), 0) << "three pixels a frame are not a drag";
  game.Drag({200, 700}, {600, 700});
  // 315 is 45 degrees to the other side, so the front sector reaches 45 degrees each way.
  EXPECT_NEAR(yaw(), 315, 0.01);
  game.Drag({600, 700}, {200, 700});
  EXPECT_NEAR(yaw(), 45, 0.01);

  game.Run(2);
  const float muscle = player.Muscle();
  for (const auto& [notch, limit] : {std::pair{1.f, 0.5f}, std::pair{-1.f, 2.f}}) {
    // Thirty notches are more than either limit needs, so the distance must stop at half or at
    // twice the default one.
    for (int i = 0; i < 30; ++i) game.Wheel(notch);
    EXPECT_NEAR(glm::length(player.CameraPosition->LocalPosition()) / player.DefaultCameraDistance, limit, 0.13);
  }
  game.Run(1);
  EXPECT_EQ(player.Muscle(), muscle) << "a pinch is not a tap";
}

TEST(CameraGestures, TheLimitBringsATurnPastEitherSideBackToThatSide) {
  Playtest game{Calm()};
  const CharacterController& player = game.Player();
  // 90 goes back to 45 and 270 to 315, the nearer side each time. 180 is equally far from both and
  // stays.
  for (const auto& [turned, kept] :
       {std::pair{30.f, 30.f}, {90.f, 45.f}, {180.f, 180.f}, {270.f, 315.f}, {330.f, 330.f}}) {
    player.CameraCenter->SetLocalAngles({0, turned, 0});
    game.Frames();
    EXPECT_NEAR(Yaw(player.CameraCenter->LocalRotation()), kept, 0.01) << turned;
  }
}

TEST(Upgrades, PricesAndValuesRunOnPastTheirLists) {
  CharacterUpgrade upgrade;
  upgrade.StartCost = 15, upgrade.DefaultValue = 1, upgrade.MaxValue = 2, upgrade.MaxLevel = 10;
  upgrade.SetLevel(2);
  EXPECT_EQ(upgrade.Cost(), 29);
  // The value of level 3, three tenths of the way from 1 to 2.
  EXPECT_FLOAT_EQ(upgrade.NextValue(), 1.3f);

  upgrade.StartCost = 2'000'000'000;
  // The level stops at the top one, and the price at the largest int instead of overflowing.
  upgrade.Raise(1000);
  EXPECT_EQ(upgrade.UpgradeLevel, 10);
  EXPECT_EQ(upgrade.Cost(), 2147483647);
  // Level 10 is now above the top: the value falls to the default and the price to the starting
  // one, but the level itself stays.
  upgrade.MaxLevel = 0;
  EXPECT_EQ(upgrade.Value(), 1);
  EXPECT_EQ(upgrade.Cost(), 2'000'000'000) << "a level above the top is priced as the top";
  upgrade.Raise();
  EXPECT_EQ(upgrade.UpgradeLevel, 10) << "nor is it brought down";

  upgrade.MaxLevel = 10;
  // Level 10 lies past both lists, so the last entry of each holds.
  upgrade.Prices = {100, 200, 400}, upgrade.Values = {3, 4};
  EXPECT_EQ(upgrade.Cost(), 400);
  EXPECT_EQ(upgrade.Value(), 4);
}

TEST(Upgrades, RemoteTablesComeBeforeStoredLevelsAndALiftAlwaysTakesTime) {
  // The stored 99 stays above the remote top level of 1 and takes the last value, 7, while the
  // stored -4 is raised to 0. A lift speed of 0 must still let the tap finish within the second.
  Playtest game{
      Calm()
          .WithStored("Upgrades", R"({"upgrades": [{"UpgradeName": "Earning", "UpgradeLevel": 99},
                                                             {"UpgradeName": "Lift Speed", "UpgradeLevel": -4}]})")
          .WithRemote("Upgrades", R"({"upgrades": [{"UpgradeName": "Earning", "MaxLevel": 1, "Values": [1, 7]},
                                                             {"UpgradeName": "Lift Speed", "Values": [0]}]})")};
  EXPECT_EQ(game.Player().EarningUpgrade->UpgradeLevel, 99) << "a lower top level takes no level away";
  EXPECT_EQ(game.Player().LiftUpgrade->UpgradeLevel, 0);
  game.Tap();
  game.Run(1);
  EXPECT_EQ(game.Player().Muscle(), 7);
}

TEST(Upgrades, ARemoteEntryKeepsTheBuiltInValueOfWhatItLeavesOut) {
  Playtest game{Calm()
                    .WithStored("Upgrades", R"({"upgrades": [{"UpgradeName": "Earning", "UpgradeLevel": 3}]})")
                    .WithRemote("Upgrades", R"({"upgrades": [{"UpgradeName": "Earning", "Prices": [5]}]})")};
  const CharacterUpgrade& earning = *game.Player().EarningUpgrade;
  EXPECT_EQ(earning.UpgradeLevel, 3);
  EXPECT_EQ(earning.MaxLevel, 16);
  // Level 3 is past the one remote price, so that price holds.
  EXPECT_EQ(earning.Cost(), 5);
  EXPECT_GT(game.Player().MuscleMultiplier, 1);
}

TEST(Looks, AnyGenderButZeroIsTheGirlAndAnUnknownSkinIsTheFirst) {
  Playtest game{Calm().WithStored("PlayerInfo", R"({"characterGender": 7})").WithStored("SkinId", "lost")};
  EXPECT_EQ(game.Player().SellectedGender, &game.Player().Female);
  EXPECT_EQ(game.Player().SellectedSkin, PaintManager::Instance->SavedSkins.front());
  // The fallback is not written back: the store keeps the unknown id.
  EXPECT_EQ(Store::GetText("SkinId"), "lost");
}

}  // namespace
}  // namespace brawnik
