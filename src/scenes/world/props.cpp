/*
 * Scatters copies of each planned model over the ball, with draws seeded from the plan's own
 * numbers. For each line of the plan the painted looks are made once; then each copy draws its
 * place, altitude, turn and scale, in that order, and becomes one matrix. It is placed only if it
 * stays out of the camera's sight and finds room in the shared Crowd, and a placed copy may also
 * lay a disc into the shadow view.
 */
#include "scenes/world/props.h"

#include <algorithm>

#include "platform/model/model_library.h"
#include "platform/scene/mesh_view.h"

namespace brawnik::world {
namespace {

// The camera swings this far to each side, half its view included, and always looks down at the feet this steeply.
constexpr float kCameraSwing = 58;
constexpr float kSightSlope = 0.17f;
constexpr float kLeastShadowSize = 0.035f;

using Levels = SceneryView::Levels;

// Only vertices that still hold the default Pixel take the paint, so colours set in the model
// stay. It paints a copy, and the mesh passed in is left as it was.
MeshRef Painted(const MeshRef& model, const Color& color) {
  Mesh painted = *model;
  for (Vertex& vertex : painted.vertices) {
    if (vertex.color == Pixel{}) vertex.color = Pixel::From(color);
  }
  return Share(std::move(painted));
}

// One for each colour.
std::vector<Levels> LooksOf(const Props& props) {
  std::vector<Levels> looks;
  // With no colours listed, one default Paint stands in, so there is at least one look to choose
  // from and the modulo in PlaceProps never divides by zero.
  for (const Paint& paint : props.colors.empty() ? std::vector<Paint>(1) : props.colors) {
    std::vector<SceneryView::Level> levels;
    for (const Vec2& level : props.levels) {
      levels.push_back({Painted(Service<ModelLibrary>().Get(props.model, level.x), paint.color), level.y});
    }
    looks.push_back(SceneryView::ShareLevels(std::move(levels)));
  }
  return looks;
}

// The direction is that of the box's centre, measured from +z around the origin, while the height
// is that of its top. With the centre 10 units out in front, a top above 1.7 blocks the view.
bool BlocksTheView(const Bounds& bounds) {
  const Vec3 center = bounds.Center();
  const bool inFront = std::abs(glm::degrees(std::atan2(center.x, center.z))) < kCameraSwing;
  return inFront && bounds.max.y > kSightSlope * glm::length(Vec2{center.x, center.z});
}

// Read from right to left: the model is scaled, then rotated, then moved, so neither scale nor
// rotation shifts its position.
Mat4 Transform(Vec3 position, const Quat& rotation, float scale) {
  return glm::scale(glm::translate(Mat4{1}, position) * glm::mat4_cast(rotation), Vec3{scale});
}

// The room that props have taken.
class Crowd {
 public:
  // Room is a radius: props with rooms 1 and 2 need centres at least 3 apart. A refused prop takes
  // no room, and one with no room of its own is neither tested nor remembered.
  bool Admit(Vec3 position, float room) {
    if (room <= 0) return true;
    const auto crowds = [&](const Vec4& other) { return glm::distance(Vec3{other}, position) < other.w + room; };
    if (std::ranges::any_of(members_, crowds)) return false;
    members_.emplace_back(position, room);
    return true;
  }

 private:
  std::vector<Vec4> members_;
};

}  // namespace

void PlaceProps(const std::vector<Props>& plan, const Planet& planet, SceneryView& scenery, SceneryView* shadows) {
  const Levels shadow = SceneryView::ShareLevels({{ShadowDisc(7, {{1, 0}}), kLeastShadowSize}});
  // One crowd serves the whole plan, so earlier lines claim their room first. Each call of
  // PlaceProps starts with an empty one.
  Crowd crowd;
  for (const Props& props : plan) {
    // Seeded by its own line, so that editing one does not stir the others.
    Random random{Saturate<std::uint64_t>(props.spread.distance.y * 100 + props.spread.bearing.y + 1000)};
    const std::vector<Levels> looks = LooksOf(props);
    for (int index = 0; index < props.spread.count; ++index) {
      const Place place = PlaceOf(props.spread, index, random);
      const Quat upright = planet.TurnAt(place);
      // The altitude is drawn even when a fixed position replaces it, because the argument of
      // value_or is evaluated either way; the later draws therefore keep their order.
      const Vec3 position = props.at.value_or(planet.PointAbove(upright, Pick(random, props.altitude)));
      const float turn = Pick(random, props.turn) + (props.facesCamera ? place.bearing : 0);
      // The turn about the prop's own vertical comes first and the tilt to the ball's surface
      // second. A fixed position gets no tilt.
      const Quat rotation = (props.at ? FromAngles({}) : upright) * FromAngles({0, turn, 0});
      const float scale = Pick(random, props.spread.scale);
      // Looks take turns by index, and copies that are left out count too.
      const Levels& look = looks[index % looks.size()];

      const Mat4 toWorld = Transform(position, rotation, scale);
      // The view is tested first, so that a copy left out for the camera's sake does not take up
      // room.
      if (BlocksTheView(look->front().mesh->bounds.Transformed(toWorld)) || !crowd.Admit(position, props.room * scale))
        continue;
      scenery.Place(look, toWorld);
      const float shadowRadius = props.shadow * scale;
      if (shadows && shadowRadius > 0) {
        // The disc floats a fiftieth of its radius above the surface, 0.01 for a radius of 0.5, so
        // that the two do not coincide.
        shadows->Place(shadow, Transform(planet.PointAbove(upright, 0.02f * shadowRadius), upright, shadowRadius));
      }
    }
  }
}

}  // namespace brawnik::world
