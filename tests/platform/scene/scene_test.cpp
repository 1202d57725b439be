/*
 * Pins down the life of objects and components in a running scene: the order of callbacks, what
 * ends a routine, what outlives a change of scene, and how transforms and change stamps pass
 * through the tree. The tests share a fixture with a runtime and one object. Probes append their
 * callbacks to the fixture's trace, which a test takes and empties to compare. Destroying and
 * removing take effect later in the frame, so several tests look both before and after frames have
 * run.
 */
#include "platform/scene/scene.h"

#include <functional>

#include "platform/scene/template.h"
#include "support/test_runtime.h"

namespace brawnik {
namespace {

// Writes each callback into a shared trace.
struct Probe : Component {
  Probe(std::string& trace, std::string name) : trace(trace), name(std::move(name)) {}
  void Note(const char* what) { trace += name + what + " "; }
  void OnCreate() override { Note("create"); }
  void OnShown() override { Note("shown"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFixedStep() override { Note("fixed"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnHidden() override { Note("hidden"); }
  void OnRemoved() override { Note("removed"); }

  // Resumes twice within one frame: first after OnFrame and before OnLateFrame, then after
  // OnLateFrame.
  Routine Steps() {
    co_await NextFrame();
    Note("routine");
    co_await EndOfFrame();
    Note("end");
  }

  std::string& trace;
  std::string name;
};

struct Counter : Component {
  // Takes its first step as soon as it is started and one more with each frame. The shared count
  // is held by the coroutine itself, so its use count tells whether the coroutine was freed.
  Routine Count(std::shared_ptr<int> count, std::function<void()> eachStep) {
    for (;; co_await NextFrame()) {
      eachStep();
      ++*count;
    }
  }
  // Waits in an inner routine, so that ending the outer one has two coroutines to free.
  Routine Nested(std::shared_ptr<int> count, std::function<void()> eachStep) { co_await Count(count, eachStep); }
};

struct SceneTest : testing::Test {
  std::string TakeTrace() { return std::exchange(trace, {}); }

  // Declared before the runtime and so destroyed after it: probes hold a reference to it and may
  // still write while the scene goes down.
  std::string trace;
  TestRuntime runtime;
  SceneObject& object = Scene::Root().AddChild("Object");
};

TEST_F(SceneTest, CallbacksComeInTheOrderOfTheFrame) {
  object.Hide();
  Probe& probe = object.AddChild("Child").Add<Probe>(trace, "");
  // A component under a hidden parent is not even created. A step of 0.021 s leads to a single
  // fixed step in the trace below.
  runtime.Step(0.021);
  EXPECT_EQ(TakeTrace(), "");

  object.Show();
  probe.Start(probe.Steps());
  // Destroy waits for the end of the frame, so the object still goes through a whole frame and its
  // handle stays valid until then.
  object.Destroy();
  const Handle<Probe> handle = probe;
  EXPECT_TRUE(handle);
  runtime.Step(0.021);
  EXPECT_EQ(TakeTrace(), "create shown first fixed frame routine late end hidden removed ");
  EXPECT_FALSE(handle);
  // A handle to something gone throws instead of reaching into freed memory.
  EXPECT_THROW(handle->Note(""), std::logic_error);
}

TEST_F(SceneTest, ACopyIsCreatedOnlyOnceItIsWired) {
  const Template<Probe> pair = [&](SceneObject& parent) -> Probe& {
    Probe& first = parent.AddChild("Copy").Add<Probe>(trace, "unwired.");
    first.Object().Add<Probe>(trace, "b.");
    // The name is set after Add, as a template wires its copies. OnCreate has to wait until the
    // function has returned, or the trace would begin with "unwired.create".
    first.name = "a.";
    return first;
  };
  pair.Make(object);
  EXPECT_EQ(TakeTrace(), "a.create a.shown b.create b.shown ");
}

TEST_F(SceneTest, ARoutineEndsWithItsHost) {
  const std::function<void(SceneObject&)> endings[] = {
      [](SceneObject& host) { host.Destroy(); },
      [](SceneObject& host) { host.Parent()->Hide(), host.Parent()->Show(); },
      [](SceneObject& host) { host.Get<Counter>()->StopRoutines(); },
      [](SceneObject& host) { host.Get<Counter>()->Remove(); },
  };
  for (const auto& end : endings) {
    for (const bool fromInside : {false, true}) {
      SceneObject& host = object.AddChild("Host");
      Counter& counter = host.Add<Counter>();
      const auto count = std::make_shared<int>();
      const Running running = counter.Start(counter.Nested(count, [&] {
        // On the second pass the routine ends its own host while it is still running, so its
        // coroutine cannot be freed on the spot.
        if (fromInside && *count == 1) end(host);
      }));
      // Start runs the routine up to its first wait, without a frame.
      EXPECT_EQ(*count, 1);
      if (!fromInside) end(host);
      runtime.Frames(5);
      // Two is allowed because an ending from inside still finishes its step, and a host destroyed
      // from outside lives to the end of the frame.
      EXPECT_LE(*count, 2);
      EXPECT_FALSE(running);
      // Both coroutines hold copies of the pointer; the lambda captures it by reference and does
      // not count. One owner means that just the test's own is left.
      EXPECT_EQ(count.use_count(), 1) << "the coroutines were not freed";
    }
  }
}

TEST_F(SceneTest, AnExceptionIsReportedAndTheFrameGoesOn) {
  struct Thrower : Component {
    void OnFrame() override { throw std::runtime_error("broken"); }
  };
  // Drops whatever was connected before, so that the expected fault goes to the trace alone.
  runtime.OnFault.Clear();
  runtime.OnFault.Connect([&](const std::string& fault) { trace += fault + " "; });
  object.Add<Thrower>();
  object.Add<Probe>(trace, "");
  // Too short for a fixed step, hence no "fixed" in the trace. The probe comes after the thrower
  // and still gets its frame.
  runtime.Step(0.001);
  EXPECT_EQ(TakeTrace(), "create shown first broken frame late ");
}

TEST_F(SceneTest, OnlyKeptObjectsOutliveASceneChange) {
  // Kept is a child of the object that goes with the old scene, so keeping it must also save it
  // from its parent's end.
  const Handle<SceneObject> old = object, kept = object.AddChild("Kept");
  kept->KeepAcrossScenes();
  Scene::Register(1, [](SceneObject& root) { root.AddChild("New"); });
  Scene::Load(1);
  runtime.Frames();
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
  EXPECT_TRUE(Scene::Root().Find("New"));
}

TEST_F(SceneTest, AChildFollowsItsParentsTransform) {
  SceneObject& child = object.AddChild("Child");
  child.SetLocalPosition({0, 0, 1});
  EXPECT_EQ(child.Position(), Vec3(0, 0, 1));
  object.SetLocalScale(2);
  object.SetLocalAngles({0, 90, 0});
  // A turn of 90 degrees about y takes +z to +x, and the scale doubles it: (0, 0, 1) becomes (2,
  // 0, 0).
  EXPECT_NEAR(glm::distance(child.Position(), Vec3(2, 0, 0)), 0, 1e-5);
  child.SetPosition({0, 4, 0});
  // The way back divides by the parent's scale, 4 / 2 = 2; the turn about y leaves this axis
  // alone.
  EXPECT_NEAR(glm::distance(child.LocalPosition(), Vec3(0, 2, 0)), 0, 1e-5);
}

// The world rotation and scale are kept between reads, so each change above must reach them.
TEST_F(SceneTest, AChildsWorldTurnAndScaleFollowEveryChangeAbove) {
  SceneObject& middle = object.AddChild("Middle");
  SceneObject& child = middle.AddChild("Child");
  SceneObject& other = Scene::Root().AddChild("Other");
  other.SetLocalAngles({90, 0, 0});
  child.SetLocalAngles({0, 0, 90});
  // Each call also reads the child, so its world values are in place before the next change has to
  // renew them. That is why the first call comes before anything has changed.
  const auto expect = [&](Quat rotation, Vec3 scale, const char* after) {
    EXPECT_NEAR(glm::length(child.Rotation() - rotation), 0, 1e-6) << after;
    EXPECT_EQ(child.Scale(), scale) << after;
  };
  expect(FromAngles({0, 0, 90}), Vec3{1}, "nothing");
  object.SetLocalAngles({0, 90, 0});
  expect(FromAngles({0, 90, 0}) * FromAngles({0, 0, 90}), Vec3{1}, "the top turned");
  middle.SetLocalScale({1, 2, 3});
  expect(FromAngles({0, 90, 0}) * FromAngles({0, 0, 90}), {1, 2, 3}, "the middle grew");
  // The turn of the old parent must drop out and that of the new one come in, while the scale of
  // the middle stays.
  middle.SetParent(other);
  expect(FromAngles({90, 0, 0}) * FromAngles({0, 0, 90}), {1, 2, 3}, "the middle moved");
}

TEST_F(SceneTest, AComponentIsFoundUntilItIsRemoved) {
  EXPECT_EQ(object.Get<Counter>(), nullptr);
  Counter& first = object.Add<Counter>();
  // A lookup by base class finds derived components too.
  EXPECT_EQ(object.Get<Component>(), &first);
  EXPECT_EQ(object.Get<Counter>(), &first);
  first.Remove();
  Counter& second = object.Add<Counter>();
  // The removed component is still found until the frame ends; then the lookup passes on to the
  // second.
  EXPECT_EQ(object.Get<Counter>(), &first);
  runtime.Frames();
  EXPECT_EQ(object.Get<Counter>(), &second);
  EXPECT_EQ(object.Get<Probe>(), nullptr);
}

// Whoever redoes work only when something changed takes a look, and later asks whether a stamp is newer.
TEST_F(SceneTest, EveryKindOfChangeStampsTheObjectAndItsAncestors) {
  SceneObject& child = object.AddChild("Child");
  SceneObject& leaf = child.AddChild("Leaf");
  SceneObject& other = Scene::Root().AddChild("Other");
  Counter& counter = leaf.Add<Counter>();
  // The order matters, since each change builds on those before it: "shown" undoes "hidden",
  // "losing a child" destroys the child just given, and the move to another parent comes last
  // because it takes the leaf out from under the object checked in the loop.
  const struct {
    const char* change;
    std::function<void()> make;
    SceneObject& changed;
  } changes[] = {
      {"moved",
       [&] {
         leaf.SetLocalPosition({1, 0, 0});
       },
       leaf},
      {"turned",
       [&] {
         leaf.SetLocalAngles({0, 10, 0});
       },
       leaf},
      {"scaled", [&] { leaf.SetLocalScale(2); }, leaf},
      {"hidden", [&] { leaf.Hide(); }, leaf},
      {"shown", [&] { leaf.Show(); }, leaf},
      {"disabled", [&] { counter.SetEnabled(false); }, leaf},
      {"given a component", [&] { leaf.Add<Counter>(); }, leaf},
      {"given a child", [&] { leaf.AddChild("New"); }, leaf},
      {"losing a child", [&] { leaf.Child(0).Destroy(); }, leaf},
      {"reordered", [&] { child.AddChild("Second").MoveAmongSiblings(0); }, child},
      {"moved to another parent", [&] { leaf.SetParent(other); }, leaf},
  };
  for (const auto& [change, make, changed] : changes) {
    const std::uint64_t look = Scene::Look();
    EXPECT_FALSE(object.ChangedSince(look)) << change;
    make();
    // Parents are followed after the change, so for the last case this climbs through the new
    // parent.
    for (const SceneObject* above = &changed; above; above = above->Parent()) {
      EXPECT_TRUE(above->ChangedSince(look)) << change << ": " << above->name;
    }
  }
}

}  // namespace
}  // namespace brawnik
