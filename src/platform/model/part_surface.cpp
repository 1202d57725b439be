/*
 * Makes the surface of a single part. PlainSurface picks the shape by kind, mostly by drawing a
 * profile that Turned spins about y, and SurfaceOf then applies the deformations in a fixed order.
 * SidesOf decides how many sides round shapes get, either from their radius and the fineness or
 * from the number the part asks for.
 */
#include "platform/model/part_surface.h"

#include <algorithm>

#include "platform/model/shapes.h"

namespace brawnik::modelling {
namespace {

using Kind = ModelPart::Kind;

int SidesOf(const ModelPart& part, float radius, Fineness fineness) {
  if (part.sides == 0) return fineness.Sides(radius);
  // Facets and very few sides are the shape itself, and not its fineness.
  if (part.faceted || part.rough > 0 || part.sides <= kFewestSides) return std::max(part.sides, 3);
  // A requested count shrinks with the detail: 40 sides at 0.4 become 16, though never fewer than
  // kFewestSides.
  return std::max(Saturate<int>(std::round(part.sides * fineness.detail)), kFewestSides);
}

Surface Turned(const ModelPart& part, const Outline& profile, Fineness fineness) {
  float radius = 0;
  // The widest point decides, since that is where flat sides would show most.
  for (const OutlinePoint& point : profile) radius = std::max(radius, point.position.x);
  return Lathe(profile, {SidesOf(part, radius, fineness), part.arc, part.wedges});
}

Outline Drawn(const ModelPart& part, std::span<const Vec2> points, Ends ends, Fineness fineness) {
  return part.curved ? CurvedOutline(points, ends, fineness) : CorneredOutline(points, ends, part.round, fineness);
}

// Stripes and cuts are about y. A plain ball is turned about its thinnest axis, which spends the triangles on its rim.
int PoleOf(const ModelPart& part) {
  if (part.cap < 180 || part.arc < 360 || part.bands > 0 || part.wedges > 0) return 1;
  const Vec3 radii = part.size.value;
  if (radii.y <= std::min(radii.x, radii.z)) return 1;
  // A size of (3, 2, 1) gives 2, the z axis.
  return radii.z <= radii.x ? 2 : 0;
}

Surface Ball(const ModelPart& part, Fineness fineness) {
  const Vec3 radii = part.size.value;
  // Taking the axes in cyclic order keeps ontoPole a pure rotation, without mirroring. With pole 1
  // it changes nothing.
  const int pole = PoleOf(part), next = (pole + 1) % 3, last = (pole + 2) % 3;
  const float rimRadius = (radii[next] + radii[last]) / 2;
  const int sides = SidesOf(part, rimRadius, fineness);
  const int bands = std::max(part.bands, 1);
  // A flat ball needs fewer steps from pole to pole: a pole radius a quarter of the rim's halves
  // them. The cap of 1.5 limits a long one.
  const float stepsRound = sides * std::min(std::sqrt(radii[pole] / rimRadius), 1.5f);
  // Divided by 720 and not 360 because the arc below gets about two segments a step. A round ball
  // of 16 sides has 4 steps, so 8 segments over its 180 degrees.
  const int steps = std::max(Saturate<int>(std::round(stepsRound * part.cap / 720 / bands)), 1);

  Outline profile = ArcOutline({}, 1, 90 - part.cap, 90, bands > 1 ? 2 * steps - 1 : 2 * steps, bands);
  if (part.cap < 180) {
    // A cut ball is closed by a flat disc from the axis to the rim. The rim point then stands
    // twice, once facing down and once outward, which keeps the edge sharp.
    const Vec2 rim = profile.front().position;
    profile.insert(profile.begin(), {{{0, rim.y}, {0, -1}}, {rim, {0, -1}}});
  }
  Surface surface = Lathe(profile, {sides, part.arc, part.wedges});
  const auto ontoPole = [&](Vec3 upright) {
    Vec3 turned;
    turned[pole] = upright.y;
    turned[next] = upright.z;
    turned[last] = upright.x;
    return turned;
  };
  for (SurfacePoint& point : surface.points) {
    point.position = ontoPole(point.position) * radii;
    // The ball has radius 1 until here. Stretching it by the radii means dividing the normals by
    // them, or they would no longer stand upright on the surface.
    point.normal = Direction(ontoPole(point.normal) / radii);
  }
  return surface;
}

Surface Capsule(const ModelPart& part, Fineness fineness) {
  // The height includes the round ends: radius 0.2 and height 1 give a reach of 0.3. The lower
  // limit keeps the two path points apart when the capsule is hardly more than a ball.
  const float radius = part.measures.x, reach = std::max(part.measures.y / 2 - radius, 1e-3f);
  const Vec4 path[] = {{0, -reach, 0, radius}, {0, reach, 0, radius}};
  return Tube(path, {SidesOf(part, radius, fineness), false, true}, fineness);
}

// A cylinder or a cone: its wall runs from `low` to `high`, each a (radius, height).
Surface Drum(const ModelPart& part, Vec2 low, Vec2 high, Fineness fineness) {
  const int bands = std::max(part.bands, 1);
  std::vector<Vec2> corners{{0, low.y}};
  for (int band = 0; band <= bands; ++band) corners.push_back(Mix(low, high, static_cast<float>(band) / bands));
  // A pointed cone already ends on the axis, and a second point there would repeat the first.
  if (high.x > 0) corners.emplace_back(0, high.y);
  Outline profile = CorneredOutline(corners, Ends::Open, part.round, fineness);
  // Edge 0 is the floor and the last edge the lid; they take the band of the wall next to them.
  // With 3 bands, edges 0 to 4 become 0, 0, 1, 2, 2.
  for (OutlinePoint& point : profile) point.band = std::clamp(point.band - 1, 0, bands - 1);
  return Turned(part, profile, fineness);
}

Surface PlainSurface(const ModelPart& part, Fineness fineness) {
  const float radius = part.measures.x, height = part.measures.y;
  switch (part.kind) {
    case Kind::Box:
      return RoundedBox(part.size.value, part.round, fineness);
    case Kind::Ball:
      return Ball(part, fineness);
    case Kind::Capsule:
      return Capsule(part, fineness);
    case Kind::Cylinder:
      return Drum(part, {radius, -height / 2}, {radius, height / 2}, fineness);
    case Kind::Cone:
      return Drum(part, {radius, 0}, {part.top, height}, fineness);
    case Kind::Torus:
      return Turned(part, ArcOutline({radius, 0}, height, 0, 360, fineness.Sides(height)), fineness);
    case Kind::Lathe:
      return Turned(part, Drawn(part, part.outline, Ends::Open, fineness), fineness);
    case Kind::Extrude:
      // A flat outline is all silhouette, and its points are cheap.
      if (part.curved) fineness.tolerance /= 3;
      // A file may list its points either way round, but the normals and the triangulation need
      // counter-clockwise.
      return Extrude(Drawn(part, CounterClockwise(part.outline), Ends::Joined, fineness), part.depth, part.round);
    case Kind::Tube: {
      const float widest = std::ranges::max(part.path, {}, [](Vec4 point) { return point.w; }).w;
      return Tube(part.path, {SidesOf(part, widest, fineness), part.curved, !part.flatEnds}, fineness);
    }
    case Kind::Group:
    case Kind::Model:
      break;
  }
  return {};
}

}  // namespace

// The order matters. Taper measures heights, which Bend would change, and Roughen moves points
// without touching their normals, so Facet has to come last to work them out from the final
// positions.
Surface SurfaceOf(const ModelPart& part, Fineness fineness) {
  Surface surface = PlainSurface(part, fineness);
  if (part.taper) surface.Taper(*part.taper);
  if (part.bend != 0) surface.Bend(part.bend);
  if (part.rough > 0) surface.Roughen(part.rough);
  if (part.faceted || part.rough > 0) surface.Facet();
  return surface;
}

}  // namespace brawnik::modelling
