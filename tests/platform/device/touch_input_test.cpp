/*
 * Feeds raw presses, moves, releases and wheel turns and checks the touches and the pointer that
 * come out after each step of the runtime. What is fed between two steps is gathered and shown
 * frame by frame, so a test has to step before it reads.
 */
#include "platform/device/touch_input.h"

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"

namespace brawnik {
namespace {

TEST(TouchInput, TwoClicksWithinOneFrameAreBothSeenWhereTheyFell) {
  Runtime runtime;
  TouchInput input;
  for (const Vec2& point : {Vec2{10, 10}, Vec2{50, 50}}) {
    input.FeedMove(point);
    input.FeedPress(point);
    input.FeedRelease(point);
  }
  // A click takes two frames, one for the press and one for the release, so the second click waits
  // until the first has been shown in full.
  for (const Vec2& point : {Vec2{10, 10}, Vec2{50, 50}}) {
    runtime.Step(0.02);
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].stage, Touch::Stage::Began);
    EXPECT_TRUE(input.PointerPressed() && input.PointerHeld());
    runtime.Step(0.02);
    EXPECT_TRUE(input.PointerReleased() && !input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), point);
  }
  runtime.Step(0.02);
  EXPECT_TRUE(input.Touches().empty());
}

TEST(TouchInput, MovementAddsUpWithinAFrameAndASecondFingerIsNotThePointer) {
  Runtime runtime;
  TouchInput input;
  input.FeedPress({0, 0}, 1);
  input.FeedPress({90, 90}, 2);
  runtime.Step(0.02);
  input.FeedMove({4, 0}, 1);
  input.FeedMove({10, 2}, 1);
  input.FeedRelease({90, 90}, 2);
  runtime.Step(0.02);
  // The sum of both moves, 4 and then 6 across, not just the last one.
  EXPECT_EQ(input.Touches()[0].movement, Vec2(10, 2));
  EXPECT_EQ(input.PointerPosition(), Vec2(10, 2));
  EXPECT_FALSE(input.PointerReleased());
  runtime.Step(0.02);
  ASSERT_EQ(input.Touches().size(), 1u);
  EXPECT_EQ(input.Touches()[0].stage, Touch::Stage::Resting);
}

TEST(TouchInput, TheWheelIsAPinchUnlessItIsTakenForScrolling) {
  Runtime runtime;
  TouchInput input;
  input.FeedWheel(1);
  runtime.Step(0.02);
  // A copy, since taking the wheel below empties the list within the same frame.
  const auto touches = input.Touches();
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_FLOAT_EQ(touches[1].movement.x - touches[0].movement.x, TouchInput::kPinchPixelsPerNotch);
  EXPECT_FALSE(input.PointerPressed());
  EXPECT_EQ(input.TakeWheel(), 1);
  EXPECT_TRUE(input.Touches().empty());
}

}  // namespace
}  // namespace brawnik
