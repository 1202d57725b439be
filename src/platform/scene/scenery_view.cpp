#include "platform/scene/scenery_view.h"

#include <algorithm>

#include "platform/scene/sky.h"

namespace brawnik {
namespace {

constexpr float kWholeFrom = 1.3f;  // times the least size

// How far it is to the horizon from that far off the planet's centre.
float HorizonDistance(float fromCenter, float planetRadius) {
  return std::sqrt(std::max((fromCenter - planetRadius) * (fromCenter + planetRadius), 0.f));
}

bool IsBeyondHorizon(Vec3 eye, Vec3 center, float radius, float planetRadius) {
  const Vec3 planet{0, -planetRadius, 0};
  const float reach = HorizonDistance(glm::distance(eye, planet), planetRadius) +
                      HorizonDistance(glm::distance(center, planet) + radius, planetRadius);
  return glm::distance(eye, center) - radius > reach;
}

Mat4 ScaledAbout(Vec3 center, float scale) {
  return glm::scale(glm::translate(Mat4{1}, center * (1 - scale)), Vec3{scale});
}

}  // namespace

void SceneryView::Place(Levels levels, const Mat4& toWorld) {
  const Bounds& own = levels->at(0).mesh->bounds;
  const Bounds bounds = own.Transformed(toWorld);
  const float radius = glm::length(toWorld * Vec4{own.Size(), 0}) / 2;
  things_.push_back({std::move(levels), toWorld, bounds, bounds.Center(), radius});
}

Mesh SceneryView::VisiblePart(const Viewpoint& viewpoint) const {
  const float planetRadius = Service<Sky>().planetRadius;
  Mesh visible;
  for (const Thing& thing : things_) {
    const float size = viewpoint.ApparentSize(thing.center, thing.radius), least = thing.levels->back().leastSize;
    if (!(size > least) || !viewpoint.Sees(thing.bounds)) continue;
    if (IsBeyondHorizon(viewpoint.Position(), thing.center, thing.radius, planetRadius)) continue;
    const Level& level = *std::ranges::find_if(*thing.levels, [&](const Level& each) { return size > each.leastSize; });
    const float scale = size < least * kWholeFrom ? (size / least - 1) / (kWholeFrom - 1) : 1;
    visible.Append(*level.mesh, scale < 1 ? ScaledAbout(thing.center, scale) * thing.toWorld : thing.toWorld);
  }
  return visible;
}

}  // namespace brawnik
