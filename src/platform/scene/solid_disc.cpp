/*
 * Sweeps a circle along a line and collects the discs it meets. CastCircle goes through the active
 * discs, skips those on layers that the filter leaves out, and has Touch work out where the edges
 * first meet. Hits are sorted into the caller's span as they come.
 */
#include "platform/scene/solid_disc.h"

#include <algorithm>
#include <optional>

#include "platform/scene/scene_object.h"

namespace brawnik {
namespace {

std::optional<CircleHit> Touch(const CircleCast& cast, const SolidDisc& collider) {
  const Vec2 toCenter = collider.Center() - cast.origin;
  const float reach = collider.Radius() + cast.radius;
  const float clearance = glm::dot(toCenter, toCenter) - reach * reach;
  float distance = 0;
  if (clearance > 0) {
    const float approach = glm::dot(toCenter, cast.direction);
    if (approach <= 0 || approach * approach < clearance) return {};
    // The nearer root of t² - 2·approach·t + clearance = 0. With both radii 1 and the disc 5
    // straight ahead, clearance is 21, approach 5, and the distance 5 - √4 = 3.
    distance = approach - std::sqrt(approach * approach - clearance);
    if (distance > cast.distance) return {};
  }
  const Vec2 outward = cast.direction * distance - toCenter;
  // Coinciding centres give no direction to normalize, so the normal is then up.
  const Vec2 normal = outward == Vec2{0} ? Vec2{0, 1} : glm::normalize(outward);
  return CircleHit{&collider, collider.Center() + normal * collider.Radius(), distance};
}

}  // namespace

Vec2 SolidDisc::Center() const { return Object().Position(); }
float SolidDisc::Radius() const { return std::abs(Object().Scale().x) / 2; }

std::span<CircleHit> CastCircle(const CircleCast& cast, const CastFilter& filter, std::span<CircleHit> hits) {
  std::size_t count = 0;
  for (const SolidDisc* collider : SolidDisc::AllActive()) {
    if (filter.testsLayers && !(filter.layerMask >> collider->layer & 1)) continue;
    const std::optional<CircleHit> hit = Touch(cast, *collider);
    if (!hit) continue;
    const auto place = std::ranges::upper_bound(hits.first(count), hit->distance, {}, &CircleHit::distance);
    // The span is full of hits at least as near, or has no room at all.
    if (place == hits.end()) continue;
    count = std::min(count + 1, hits.size());
    std::shift_right(place, hits.begin() + count, 1);
    *place = *hit;
  }
  return hits.first(count);
}

}  // namespace brawnik
