/*
 * Wraps what a sprite shows in a convex polygon. SpriteOutline finds how far the visible pixels
 * extend in eight evenly spaced directions, then has Clipped cut the whole square down to each of
 * those limits in turn. A sprite without pixels to look at keeps the whole square.
 */
#include "platform/scene/sprite_outline.h"

#include <algorithm>
#include <array>
#include <limits>

namespace brawnik {
namespace {

constexpr int kSides = 8;

// Keeps the part of a convex polygon where dot(along, point) <= reach.
std::vector<Vec2> Clipped(const std::vector<Vec2>& polygon, Vec2 along, float reach) {
  std::vector<Vec2> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    const float fromBeyond = glm::dot(along, from) - reach, toBeyond = glm::dot(along, to) - reach;
    if (fromBeyond <= 0) kept.push_back(from);
    // Strict on both sides, so a corner right on the line is not added twice.
    if ((fromBeyond < 0 && toBeyond > 0) || (fromBeyond > 0 && toBeyond < 0)) {
      // The signed distances give the crossing: from -1 to 3 it lies 1/4 of the way along.
      kept.push_back(glm::mix(from, to, fromBeyond / (fromBeyond - toBeyond)));
    }
  }
  return kept;
}

}  // namespace

std::vector<Vec2> WholeSprite() { return {{0, 0}, {1, 0}, {1, 1}, {0, 1}}; }

std::vector<Vec2> SpriteOutline(const Texture& sprite) {
  if (sprite.IsDeferred() || sprite.Area().Empty()) return WholeSprite();
  std::array<Vec2, kSides> directions;
  std::array<float, kSides> reach;
  for (int side = 0; side < kSides; ++side) {
    const float angle = glm::two_pi<float>() * side / kSides;
    directions[side] = {std::cos(angle), std::sin(angle)};
    // Not 0, because toward the left or the top the reach is often negative.
    reach[side] = std::numeric_limits<float>::lowest();
  }
  const Vec2 texel = 1.f / Vec2{sprite.Width(), sprite.Height()};
  bool showsAny = false;
  for (int y = 0; y < sprite.Height(); ++y) {
    for (int x = 0; x < sprite.Width(); ++x) {
      if (sprite.At(x, y).a == 0) continue;
      showsAny = true;
      // The pixel's square with one texel more on each side. In a sprite 4 wide, pixel 1 covers 0
      // to 0.75.
      const Vec2 low = (Vec2{x, y} - 1.f) * texel, high = (Vec2{x, y} + 2.f) * texel;
      for (int side = 0; side < kSides; ++side) {
        // Of the square's corners, the one furthest along this direction; the other three cannot
        // reach beyond it.
        const Vec2 far{directions[side].x > 0 ? high.x : low.x, directions[side].y > 0 ? high.y : low.y};
        reach[side] = std::max(reach[side], glm::dot(directions[side], far));
      }
    }
  }
  if (!showsAny) return {};
  // Starting from the square also cuts off the margin that sticks out past the picture's edge.
  std::vector<Vec2> outline = WholeSprite();
  for (int side = 0; side < kSides; ++side) outline = Clipped(outline, directions[side], reach[side]);
  return outline;
}

}  // namespace brawnik
