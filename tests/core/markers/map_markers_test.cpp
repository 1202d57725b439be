/*
 * Checks two things that the growing character passes on the map: the distance labels, which
 * disappear lift by lift and return after a sale, and the ribbon rope, which hangs, swings and
 * slides off the head. Muscle is set directly to reach a chosen height, and the game then runs
 * until the body has grown. The rope tests share a fixture that holds one game and the rope found
 * in it.
 */
#include <gtest/gtest.h>

#include "core/markers/dynamic_object_distance_manager.h"
#include "core/markers/rope.h"
#include "support/playtest/playtest.h"

namespace brawnik {
namespace {

const auto& Labels() { return DynamicObjectDistanceManager::Instance->m_MapLabels; }

// A label counts as hidden when the first of its objects is.
long HiddenLabels() {
  return std::ranges::count_if(Labels(), [](const auto& label) { return !label.labelObjects.front()->IsShown(); });
}

void LiftOnce(Playtest& game) {
  game.Tap();
  // Long enough for the tapped lift to finish, so that the next tap finds the hand free.
  game.Run(0.7);
}

Scenario Calm() { return ReturningPlayer().Undisturbed().WithoutIdleLifts(); }

TEST(DistanceLabels, OneGoesWithEachLiftAndASaleBringsThemBackForTwoSeconds) {
  Playtest game{Calm()};
  const float pastThree = Labels().at(2).muscleLimit;
  game.Player().SetMuscle(pastThree);
  // The muscle is past three labels, yet each lift takes only one away, and the fourth finds none
  // left to take.
  for (const long expected : {1, 2, 3, 3}) {
    LiftOnce(game);
    EXPECT_EQ(HiddenLabels(), expected);
  }
  EXPECT_NEAR(game.Player().HeadHeight(), 18, 0.1) << "the third label's height";

  game.Press("Sell");
  game.Player().SetMuscle(pastThree);
  LiftOnce(game);
  EXPECT_EQ(HiddenLabels(), 0);
  // With the 0.7 seconds of the lift before, this passes the two seconds in which lifts hide
  // nothing.
  game.Run(1.4);
  LiftOnce(game);
  EXPECT_EQ(HiddenLabels(), 1);
}

TEST(DistanceLabels, CopeWithTheEndOfTheListAndWithNoList) {
  Playtest game{Calm()};
  DynamicObjectDistanceManager& manager = *DynamicObjectDistanceManager::Instance;
  // Three calls more than there are labels must do no harm.
  for (std::size_t i = 0; i < Labels().size() + 3; ++i) manager.CheckLabels(1e30f);
  EXPECT_EQ(HiddenLabels(), std::ssize(Labels()));

  manager.m_MapLabels.clear();
  LiftOnce(game);
  game.Press("Sell");
  EXPECT_EQ(game.Text("Money"), "1");
}

struct RibbonRope : testing::Test {
  // Until the top of the head is at that share of the ribbon's height.
  void GrowTo(float share) {
    CharacterController& player = game.Player();
    // The head point's height times the scale gives the height of the head, so this solves for the
    // scale. The table then gives the muscle that leads to it.
    const float scale = rope.RibbonHeight * share / player.CharacterHeadTopPoint->LocalPosition().y;
    player.SetMuscle(player.MuscleScaleBound.MuscleAt(scale));
    game.Run(3);
  }
  const SceneObject& Middle() const { return rope.RopeNodes[rope.RopeNodes.size() / 2]->Object(); }

  Playtest game{Calm()};
  // Declared after the game, because it is looked up there.
  Rope& rope = *game.Find("Ribbon rope").Get<Rope>();
};

TEST_F(RibbonRope, RestsOffTheScreenAndSwingsBetweenItsEndsOnIt) {
  const Vec3 resting = Middle().LocalPosition();
  game.Run(2);
  EXPECT_FALSE(rope.isRenderingRibbon);
  EXPECT_EQ(Middle().LocalPosition(), resting);

  GrowTo(0.75f);
  // A minute lets the first jolt die down, so that what is measured next is the lasting swing.
  game.Run(60);
  // Starts inside out, so that the first frame sets both ends.
  Vec2 range{1e9f, -1e9f};
  for (int frame = 0; frame < 300; ++frame) {
    game.Frames();
    range = {std::min(range.x, Middle().LocalPosition().y), std::max(range.y, Middle().LocalPosition().y)};
  }
  EXPECT_GT(range.y - range.x, 10) << "it has come to rest";
  EXPECT_GT(range.x, -150);
  EXPECT_LT(range.y, 50);
  EXPECT_EQ(rope.RopeNodes.front()->Object().LocalPosition(), rope.AttachPointLeft->LocalPosition());
  EXPECT_EQ(rope.RopeNodes.back()->Object().LocalPosition(), rope.AttachPointRight->LocalPosition());
}

TEST_F(RibbonRope, TheGrowingHeadLiftsItUntilItSlipsOff) {
  Service<Display>().Resize(360, 640);  // so that screen points and the ribbon's own units differ
  // Grows in small steps, so that the head pushes the ribbon up from below.
  for (const float share : {0.8f, 0.95f, 1.f, 1.04f}) GrowTo(share);
  const SolidDisc& head = *game.Find("Head obstacle").Get<SolidDisc>();
  for (int frame = 0; frame < 300; ++frame) {
    game.Frames();
    // The middle has to ride on the upper part of the head in every frame, not only at the end.
    ASSERT_GT(Middle().Position().y, head.Center().y + 0.6f * head.Radius()) << frame;
  }
  // At half as high again as the ribbon the head no longer carries it, and the middle hangs below
  // the head's centre.
  GrowTo(1.5f);
  EXPECT_LT(Middle().Position().y, head.Center().y);
}

}  // namespace
}  // namespace brawnik
