/*
 * Runs tweens and a timeline on one scene object with hand-fed frames and checks its scale and how
 * many times the end call is made. The frame length has an exact binary value, so the tests can
 * name the very frame on which something ends. The fixture's count of end calls shows whether a
 * tween finished, was stopped or died with its target.
 */
#include "platform/animation/tween.h"

#include <gmock/gmock.h>

#include "platform/animation/timeline.h"
#include "platform/scene/scene.h"
#include "support/test_runtime.h"

namespace brawnik {
namespace {

class Tweens : public testing::Test {
 protected:
  // Frames of a sixteenth of a second add up exactly.
  void Pass(float seconds) {
    // A part of a frame is rounded up to a whole one: half a second is 8 steps, an eighth is 2.
    for (int frame = 0; frame < seconds * 16; ++frame) runtime.Step(1 / 16.0);
  }
  float Scale() const { return object.LocalScale().x; }

  TestRuntime runtime;
  SceneObject& object = Scene::Root().AddChild("Target");
  int ends = 0;
};

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
  for (Ease ease : {Ease::InQuad, Ease::OutQuad, Ease::InOutSine, Ease::InBack, Ease::OutBack, Ease::OutBounce}) {
    for (int step = 0; step < 1000; ++step) {
      // Neighbouring points lie a thousandth apart, so the bound allows a slope of up to ten,
      // enough for the steep parts of a bounce but not for a break.
      ASSERT_NEAR(EasedFraction(ease, step / 1000.f), EasedFraction(ease, (step + 1) / 1000.f), 0.01f)
          << "ease " << static_cast<int>(ease) << " at " << step;
    }
  }
}

TEST_F(Tweens, StartFromWhereTheTargetIsWhenTheDelayIsOver) {
  tween::ScaleTo(object, Vec3{4}, 1).Eased(Ease::Linear).Delayed(1).Then([&] { ++ends; });
  Pass(0.5f);
  // Falls within the delay, so the tween has to start from 2 and not from the 1 it was made at.
  // Half a second after the delay it is halfway to 4, at 3.
  object.SetLocalScale(2);
  Pass(1);
  EXPECT_FLOAT_EQ(Scale(), 3);
  Pass(2);
  EXPECT_EQ(Scale(), 4);
  EXPECT_EQ(ends, 1);
}

TEST_F(Tweens, StayAtTheEndWhenFinishedAsTheyStart) {
  // The tween is finished from inside its own start call; the frame that goes on afterwards must
  // not write an earlier scale over the end value.
  tween::ScaleTo(object, Vec3{4}, 1).OnStart([&] { tween::Finish(object); }).Then([&] { ++ends; });
  Pass(0.5f);
  EXPECT_EQ(Scale(), 4);
  EXPECT_EQ(ends, 1);
}

TEST_F(Tweens, DieWithTheirTarget) {
  const Tween move = tween::MoveTo(object, Vec3{1}, 1).Then([&] { ++ends; });
  Pass(0.5f);
  object.Destroy();
  Pass(1);
  // The handle outlives the target; finishing through it must do nothing, not even make the end
  // call.
  move.Finish();
  EXPECT_FALSE(move);
  EXPECT_EQ(ends, 0);
}

TEST_F(Tweens, StopWhereTheyAreOrFinishAtTheirEnd) {
  tween::ScaleTo(object, Vec3{3}, 1).Eased(Ease::Linear).Then([&] { ++ends; });
  Pass(0.5f);
  tween::Stop(object);
  Pass(1);
  EXPECT_FLOAT_EQ(Scale(), 2);
  EXPECT_EQ(ends, 0);

  // The end call finishes the same object's tweens again, which must not bring the call a second
  // time.
  tween::ScaleTo(object, Vec3{5}, 1).Then([&] {
    ++ends;
    tween::Finish(object);
  });
  tween::Finish(object);
  EXPECT_EQ(Scale(), 5);
  EXPECT_EQ(ends, 1);
}

// The call comes on the frame that reaches the tween's time, neither one frame sooner nor one later.
TEST_F(Tweens, EndOnTheFrameThatReachesTheirTime) {
  struct Case {
    float seconds, delay;
    int legs, frames;
  };
  // Frames are sixteenths of a second: 1 s makes 16, a delay of 0.5 s adds 8, and three legs of
  // 0.5 s make 24. The odd number of legs ends at the target and not at the start.
  for (const Case& test : {Case{1, 0, 1, 16}, Case{1, 0.5f, 1, 24}, Case{0.5f, 0, 3, 24}}) {
    tween::Stop(object);
    ends = 0;
    object.SetLocalScale(1);
    tween::ScaleTo(object, Vec3{2}, test.seconds).Delayed(test.delay).BackAndForth(test.legs).Then([&] { ++ends; });
    for (int frame = 1; frame < test.frames; ++frame) {
      runtime.Step(1 / 16.0);
      ASSERT_EQ(ends, 0) << "frame " << frame << " of " << test.frames;
    }
    runtime.Step(1 / 16.0);
    EXPECT_EQ(ends, 1) << test.frames;
    EXPECT_EQ(Scale(), 2) << test.frames;
  }
}

TEST_F(Tweens, GoBackAndForthUntilFinished) {
  tween::ScaleBy(object, Vec3{1}, 1).Eased(Ease::Linear).BackAndForth();
  // After 101 legs the scale is at 2, and a quarter of the way back makes it 1.75. Finishing then
  // completes the way back, to 1.
  Pass(101.25f);
  EXPECT_NEAR(Scale(), 1.75f, 1e-4f);
  tween::Finish(object);
  EXPECT_NEAR(Scale(), 1, 1e-4f);
}

TEST_F(Tweens, OverlappingPunchesLeaveTheScaleAsItWas) {
  for (int tap = 0; tap < 20; ++tap) {
    // Each punch falls on a scale that the last one still moves; if it took that for the scale at
    // rest, the error would grow with every tap.
    tween::Punch(object, 0.5f, 0.5f, 1, 0.5f);
    Pass(0.125f);
    EXPECT_GT(Scale(), 1.1f);
  }
  tween::Punch(object, 0.5f, 0);
  Pass(1);
  EXPECT_NEAR(Scale(), 1, 1e-4f);
}

TEST_F(Tweens, ATimelineMakesEachCallOnceALoopAndEndsEverySpan) {
  std::vector<float> fractions;
  auto& timeline = object.Add<Timeline>(1);
  timeline.loops = true;
  // The span is shorter than a frame, yet it must report both its start and its end in each of the
  // two loops. The call at 1 lies on the very end of the loop.
  timeline.At(1, [&] { ++ends; }).Span(0.01f, 0.02f, Ease::Linear, [&](float at) { fractions.push_back(at); });
  timeline.Play();
  Pass(2);
  timeline.Stop();
  Pass(2);
  EXPECT_EQ(ends, 2);
  EXPECT_THAT(fractions, testing::ElementsAre(0, 1, 0, 1));
}

}  // namespace
}  // namespace brawnik
