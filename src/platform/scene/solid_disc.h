#pragma once

#include <cstdint>
#include <span>

#include "platform/runtime/math.h"
#include "platform/scene/listed.h"

namespace brawnik {

// A disc in the world's x-y plane that circle casts can hit while it is active. Its object's scale x is its diameter.
class SolidDisc : public Listed<SolidDisc> {
 public:
  explicit SolidDisc(int layer = 0) : layer(layer) {}

  int layer;  // from 0 to 31

  Vec2 Center() const;
  float Radius() const;
};

struct CircleHit {
  const SolidDisc* collider = nullptr;
  Vec2 point;          // on the collider's edge
  float distance = 0;  // that the circle had moved; 0 when it overlapped from the start
};

struct CastFilter {
  std::uint32_t layerMask = ~0u;  // a bit for each layer
  bool testsLayers = false;
};

struct CircleCast {
  Vec2 origin;
  float radius = 0;
  Vec2 direction;  // of length 1, or zero
  float distance = 0;
};

// Fills the front of `hits` with the nearest colliders that the moving circle touches, nearest first, and returns that
// part. Allocates nothing.
std::span<CircleHit> CastCircle(const CircleCast& cast, const CastFilter& filter, std::span<CircleHit> hits);

}  // namespace brawnik
