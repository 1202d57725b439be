/*
 * Plays a small motion graph on a model of four objects and checks the events, bone angles, cues
 * and states that come out. The graph and its clips are texts in a map, which a callback hands to
 * the loader in place of files. The fixture collects the raised events, while the tests set
 * parameters, let the runtime pass time and read the animator and the bones. A last test breaks
 * one text at a time and checks the complaint.
 */
#include "platform/animation/animator.h"

#include <gmock/gmock.h>

#include "platform/animation/motion_file.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/files.h"
#include "support/test_runtime.h"

namespace brawnik {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::ThrowsMessage;
using Files = std::map<std::string, std::string, std::less<>>;

// The wave is mirrored, so its -60 for Arm.L turns Arm.R by 60 and its -5 for the spine becomes 5.
// Its events are listed out of order on purpose of the tests, which expect them by time.
const Files kFiles{
    {"graph", R"({
      "parameters": [{"name": "Go", "trigger": true}, {"name": "Speed", "initial": 1}, {"name": "Walking"}],
      "levelBones": ["Tray"],
      "layers": [
        {"states": [{"name": "Stand", "clip": "stand"}, {"name": "Walk", "clip": "walk", "speed": "Speed"}],
         "transitions": [{"from": "Stand", "to": "Walk", "when": {"Walking": true}}]},
        {"mask": ["Arm.R"],
         "states": [{"name": "Free"},
                    {"name": "Wave", "tag": "Busy", "clip": "wave", "mirrored": true, "speed": "Speed", "eventArgument": 7}],
         "transitions": [{"to": "Wave", "when": {"Go": true}, "fade": 0.2}, {"from": "Wave", "to": "Free", "atEnd": true}]}]})"},
    {"stand", R"({"seconds": 1, "angles": {"Spine": [[0, 0, 10, 0]], "Arm.R": [[0, 0, 20, 0]]}})"},
    {"walk",
     R"({"seconds": 1, "loop": true, "events": [{"time": 0, "name": "left"}, {"time": 0.5, "name": "right"}]})"},
    {"wave", R"({"seconds": 1, "cues": [{"from": 0.4, "name": "grin"}],
                 "angles": {"Spine": [[0, 0, -5, 0]], "Arm.L": [[0, 0, -60, 0]]},
                 "events": [{"time": 1, "name": "end"}, {"time": 0, "name": "start"}, {"time": 0.5, "name": "top"}]})"}};

MotionGraph Load(const Files& files) {
  // The name is looked up without a check, so a graph used here may name no clip that the map
  // lacks.
  return LoadMotionGraph("graph", [&](std::string_view name) { return files.find(name)->second; });
}

class Animating : public testing::Test {
 protected:
  Animating() {
    animator.eventReached.Connect([this](const MotionEvent& event) {
      // The state's event argument is appended when it is not zero: the wave gives "start7", the
      // walk plain "left".
      events.push_back(event.argument ? event.name + std::to_string(event.argument) : event.name);
    });
  }

  // Members are made in this order: the runtime before the scene is used, and the bones before the
  // animator that moves them.
  TestRuntime runtime;
  SceneObject& model = Scene::Root().AddChild("Model");
  SceneObject& spine = model.AddChild("Spine");
  SceneObject& arm = spine.AddChild("Arm.R");
  SceneObject& tray = arm.AddChild("Tray");
  Animator& animator = model.Add<Animator>(std::make_shared<MotionGraph>(Load(kFiles)));
  std::vector<std::string> events;
};

TEST_F(Animating, EachEventComesOnceAndInOrderAtAnySpeed) {
  // At 0.3 the clip of one second takes 3.3 seconds, still within the 4 that are run; at 7777 it
  // passes within a single frame and must still raise its three events.
  for (const float speed : {0.3f, 1.f, 30.f, 60.f, 7777.f}) {
    events.clear();
    animator.SetFloat("Speed", speed);
    animator.Fire("Go");
    runtime.Run(4);
    EXPECT_THAT(events, ElementsAre("start7", "top7", "end7")) << speed;
    // The layer is back in its first state, so the next speed starts from the same place.
    EXPECT_EQ(animator.StateName(1), "Free");
  }
}

TEST_F(Animating, ALoopRaisesTheEventsOfEveryRunThatAFrameSpans) {
  animator.SetBool("Walking", true);
  animator.SetFloat("Speed", 100);
  runtime.Frames(2);
  // Seven events put the clip between 3 and 3.5 runs: left comes at 0, 1, 2 and 3, right at 0.5,
  // 1.5 and 2.5.
  EXPECT_THAT(events, ElementsAre("left", "right", "left", "right", "left", "right", "left"));
}

TEST_F(Animating, ALayerFadesInOverItsMaskAndAddsToOtherBones) {
  model.SetLocalAngles({0, 100, 0});
  animator.Fire("Go");
  // Halfway through the fade of 0.2 the arm is halfway from the 20 of the base layer to the 60 of
  // the wave, at 40.
  runtime.Run(0.1);
  EXPECT_TRUE(animator.IsInStateTagged(1, "Busy"));
  EXPECT_NEAR(Yaw(arm.LocalRotation()), 40, 0.5);
  EXPECT_EQ(animator.Cue(), "");

  // The fade is over. The arm is in the mask and takes the wave's 60 outright; the spine is not,
  // so the wave's 5 is added to its 10. The tray is a level bone and keeps the model's 100 rather
  // than 100 + 15 + 60.
  runtime.Run(0.4);
  EXPECT_NEAR(animator.NormalizedTime(1), 0.5, 1e-4);
  EXPECT_NEAR(Yaw(arm.LocalRotation()), 60, 0.01);
  EXPECT_NEAR(Yaw(spine.LocalRotation()), 15, 0.01);
  EXPECT_NEAR(Yaw(tray.Rotation()), 100, 0.01);
  EXPECT_EQ(animator.Cue(), "grin");
}

TEST_F(Animating, StandsStillWhileDisabledAndAtASpeedThatIsNoNumber) {
  animator.Fire("Go");
  runtime.Run(0.25);
  animator.SetEnabled(false);
  runtime.Run(1);
  animator.SetEnabled(true);
  // One second disabled and one at a speed that is not a number must both leave the clip at 0.25.
  animator.SetFloat("Speed", NAN);
  runtime.Run(1);
  EXPECT_NEAR(animator.NormalizedTime(1), 0.25, 1e-4);
}

TEST(AnimationFile, NamesTheFileAndWhatIsWrong) {
  const struct {
    const char *file, *text, *complaint;
  } cases[] = {
      {"walk", R"({"seconds": 0})", "seconds"},
      {"walk", R"({"seconds": 1, "angles": {"Leg": [[1, 0, 0, 0], [0.5, 0, 0, 0]]}})", "Leg needs rising times"},
      {"graph", R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"to": "B"}]}]})", "no state named B"},
      {"graph", R"({"layers": [{"states": [{"name": "A", "speed": "Pace"}]}]})", "no parameter named Pace"}};
  for (const auto& broken : cases) {
    // Each case starts from the sound set and replaces one text, so the complaint can come from
    // that text alone.
    Files files = kFiles;
    files[broken.file] = broken.text;
    EXPECT_THAT([&] { Load(files); },
                ThrowsMessage<FileError>(AllOf(HasSubstr(broken.file), HasSubstr(broken.complaint))));
  }
}

}  // namespace
}  // namespace brawnik
