/*
 * Shared helpers for the paint tests: places on the body, a way from a place to its texture
 * coordinates, and a look at the colour shown there.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/scene/solid_mesh.h"
#include "screens/paint/paint_manager.h"
#include "services/sdk/tolvane.h"
#include "support/playtest/ads.h"
#include "support/playtest/painting.h"

namespace brawnik::painting {

inline constexpr Vec3 kChest{0, 4.6f, 0.5f}, kBelly{0, 3.6f, 0.5f}, kForehead{0, 6.7f, 1};
inline constexpr Pixel kBlue = Pixel::From(Color::Hex(0x2f8cf0));

inline PaintManager& Manager() { return *PaintManager::Instance; }
inline int Events(std::string_view name) { return Tolvane::RecentEvents().Count(name); }

// The texture coordinates of all corners of the body within `radius` of what the camera sees at a place.
inline std::vector<Vec2> SkinAround(Vec3 place, float radius) {
  const MeshView& body = *Playtest::Player().Body;
  // The ray finds the surface that the camera sees, so the result depends on how the camera is
  // turned. A ray that misses makes value() throw.
  const Vec3 hit = body.Object().ToLocal(CastRay(Camera::Main()->ScreenRay(OnScreen(place))).value().point);
  std::vector<Vec2> uvs;
  // Corners along a seam share a place but not their texture coordinates, which is why several can
  // come back.
  for (const Vertex& vertex : body.Snapshot().vertices) {
    if (glm::distance(vertex.position, hit) < radius) uvs.push_back(vertex.uv);
  }
  if (uvs.empty()) throw std::logic_error("the body has no corner there");
  return uvs;
}

inline Vec2 SkinAt(Vec3 place) { return SkinAround(place, 0.11f).front(); }
inline Pixel Seen(Vec2 uv) {
  // A deferred texture is sampled through Drawn().
  return Pixel::From(Shown().IsDeferred() ? Shown().Drawn().Sample(uv) : Shown().Sample(uv));
}

inline bool ShowsTheWornSkin() {
  return std::ranges::equal(Shown().Drawn().Pixels(), Playtest::Player().SellectedSkin->SkinTexture->Drawn().Pixels());
}

}  // namespace brawnik::painting
