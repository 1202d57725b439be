#include "platform/scene/scenery_view.h"

#include "platform/scene/sky.h"

namespace brawnik {
namespace {

// How far it is to the horizon from that far off the planet's centre.
float HorizonDistance(float fromCenter, float planetRadius) {
  return std::sqrt(std::max((fromCenter - planetRadius) * (fromCenter + planetRadius), 0.f));
}

}  // namespace

std::vector<std::uint32_t> SceneryView::VisibleIndices(const Viewpoint& viewpoint) const {
  const float planetRadius = Service<Sky>().planetRadius;
  const Vec3 planet{0, -planetRadius, 0}, eye = viewpoint.Position();
  const float eyeReach = HorizonDistance(glm::distance(eye, planet), planetRadius);
  const auto visible = [&](const Piece& piece) {
    if (!viewpoint.Sees(piece.center, piece.radius)) return false;
    const float size = viewpoint.ApparentSize(piece.center, piece.radius);
    if (size < piece.apparentSizes.x || size >= piece.apparentSizes.y) return false;
    const float pieceReach = HorizonDistance(glm::distance(piece.center, planet) + piece.radius, planetRadius);
    return glm::distance(eye, piece.center) - piece.radius < eyeReach + pieceReach;
  };

  std::vector<std::uint32_t> indices;
  for (const Piece& piece : pieces) {
    if (!visible(piece)) continue;
    const auto first = mesh->indices.begin() + piece.firstIndex;
    indices.insert(indices.end(), first, first + piece.indexCount);
  }
  return indices;
}

}  // namespace brawnik
