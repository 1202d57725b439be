/*
 * Loads the plan and builds the world from it as layers under one object: ground, shadows, props,
 * stars and planets, each with a scenery view and material of its own. Stars and planets also get
 * a Nightfall, which sets their opacity from the camera's height. BuildWorld leaves the planet's
 * radius in the Sky service, and GroundHeight computes from that value rather than from the plan.
 */
#include "scenes/world/world.h"

#include "platform/scene/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/sky.h"
#include "platform/storage/assets.h"
#include "scenes/world/ground.h"
#include "scenes/world/props.h"

namespace brawnik {
namespace {

using enum Material::Blend;

world::Plan LoadPlan() { return LoadAsset<world::Plan>("data/world.json"); }

// Brings out the scenery on its object as the camera climbs out of the daylight.
class Nightfall : public Component {
 public:
  Nightfall(SceneryView& scenery, Vec2 heights) : scenery_(scenery), heights_(heights) {}

 private:
  void OnLateFrame() override {
    const Camera* const camera = Camera::Main();
    // Opacity is 0 up to the lower height and 1 from the upper one, with a smooth rise between:
    // heights of 100 and 200 give 0.5 at 150. The first must be less than the second. With no main
    // camera the layer is fully transparent.
    scenery_->material.tint.a = camera ? glm::smoothstep(heights_.x, heights_.y, camera->Object().Position().y) : 0;
  }

  Handle<SceneryView> scenery_;
  Vec2 heights_;
};

}  // namespace

SceneObject& BuildWorld(SceneObject& parent) {
  const world::Plan plan = LoadPlan();
  Service<Sky>().planetRadius = plan.planetRadius;
  SceneObject& environment = parent.AddChild("Environment");
  const auto addLayer = [&](const char* name, Material material) -> SceneryView& {
    return environment.AddChild(name).Add<SceneryView>(std::move(material));
  };

  const world::Planet planet{plan.planetRadius};
  world::LayGround(plan, planet, addLayer("Ground", {.blend = Ground, .unlit = true, .hazy = true}));
  SceneryView& shadows = addLayer("Shadows", {.blend = Alpha, .unlit = true});
  world::PlaceProps(plan.props, planet, addLayer("Props", {.hazy = true}), &shadows);

  SceneryView& stars = addLayer("Stars", {.blend = Alpha, .unlit = true});
  // No shadow view is passed for stars or planets, so they lay no discs.
  world::PlaceProps(plan.stars, planet, stars);
  stars.Object().Add<Nightfall>(stars, plan.starHeights);
  SceneryView& planets = addLayer("Planets", {.blend = Alpha, .rim = 0.6f});
  world::PlaceProps(plan.planets, planet, planets);
  planets.Object().Add<Nightfall>(planets, plan.planetHeights);
  return environment;
}

std::vector<Gradient> SkyGradients() {
  const world::Plan plan = LoadPlan();
  return {plan.daySky, plan.spaceSky};
}

float GroundHeight(float x, float z) {
  const float radius = Service<Sky>().planetRadius;
  // The ball's top is at the origin, so a radius of 10 gives sqrt(100 - 36) - 10 = -2 at 6 units
  // out. Past the ball's edge the root is held at 0, and the result is -radius instead of NaN.
  return std::sqrt(std::max(radius * radius - x * x - z * z, 0.f)) - radius;
}

}  // namespace brawnik
