/*
 * Runs the studio logo helper in a fresh runtime for one sprite the build has and one it lacks,
 * and compares what its canvas and image look like a few frames after it is shown.
 */
#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/world_canvas.h"
#include "scenes/kit/widgets.h"
#include "services/game/tolvane_studio_logo_helper.h"
#include "support/test_runtime.h"

namespace brawnik {
namespace {

// A build without the studio's picture shows no empty frame where it would be.
TEST(StudioLogo, ShowsOnlyAPictureTheBuildHas) {
  for (const auto& [sprite, shown] : {std::pair{"StudioLogo", true}, {"NoSuchLogo", false}}) {
    SCOPED_TRACE(sprite);
    TestRuntime runtime;
    SceneObject& object = Scene::Root().AddChild("StudioLogo");
    // Stays hidden while the helper's fields are filled in, so that it is first shown with sprite,
    // canvas and image all set.
    object.Hide();
    auto& helper = object.Add<TolvaneStudioLogoHelper>();
    helper.sprite = sprite;
    helper.canvas = ui::MakeWorldCanvas(helper, "LogoCanvas", {3, 2}, 0.5f);
    // Differs from the expected zero, so the position checked below can only come from the helper.
    helper.canvas->Object().SetPosition({4, 5, 6});
    helper.logoImage = kit::Icon(*helper.canvas, "Logo", ui::Fill());
    object.Show();
    runtime.Frames();

    const SceneObject& canvas = helper.canvas->Object();
    EXPECT_EQ(canvas.IsShown(), shown);
    if (!shown) continue;
    EXPECT_EQ(helper.logoImage->sprite, sprite);
    EXPECT_EQ(canvas.LocalScale(), Vec3{0.1f});
    EXPECT_EQ(canvas.Position(), Vec3{0});
    EXPECT_EQ(helper.canvas->Size(), Vec2{1});
  }
}

}  // namespace
}  // namespace brawnik
