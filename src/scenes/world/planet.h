#pragma once

#include "platform/runtime/random.h"
#include "scenes/world/plan.h"

namespace brawnik::world {

struct Place {
  float distance = 0, bearing = 0;
};

// The ball whose top is the origin.
struct Planet {
  float radius = 0;

  // Turns what stands at the origin so that it would stand upright at the place, its +z toward the origin.
  Quat TurnAt(Place place) const { return FromAngles({-glm::degrees(place.distance / radius), -place.bearing, 0}); }
  Vec3 PointAbove(const Quat& turn, float altitude = 0) const {
    return turn * Vec3{0, radius + altitude, 0} - Vec3{0, radius, 0};
  }
};

inline float Pick(Random& random, Vec2 range) { return random.Next(range.x, range.y); }

inline Place PlaceOf(const Spread& spread, int index, Random& random) {
  const float distance = Pick(random, spread.distance);
  const float along = spread.even ? (index + 0.5f) / spread.count : random.Next(0.f, 1.f);
  return {distance, Mix(spread.bearing.x, spread.bearing.y, along)};
}

}  // namespace brawnik::world
