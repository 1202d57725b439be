/*
 * Reads the parts of a model file from JSON and rejects values the builder could not work with.
 * FindKind picks the shape from whichever shape key is present, ReadShape then reads that key into
 * the field belonging to the kind, and the settings common to all kinds follow. Problems are
 * reported through JsonMapper::Fail with the key concerned.
 */
#include "platform/model/model_part.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "platform/storage/json.h"

namespace brawnik::modelling {
namespace {

using Kind = ModelPart::Kind;

// In the order of ModelPart::Kind, because FindKind casts a position in this list to the enum:
// "tube" is at 8, which is Kind::Tube. A new kind has to go in at the same place in both.
constexpr std::array<std::string_view, 11> kKindKeys{"box",   "ball",    "capsule", "cylinder", "cone", "torus",
                                                     "lathe", "extrude", "tube",    "parts",    "model"};
constexpr int kLargestCount = 256;

template <class Number>
void MapWithin(JsonMapper& json, std::string_view key, Number& value, Number least, Number most) {
  json(key, value);
  if (value < least || value > most) json.Fail(key, fmt::format("must be from {} to {}", least, most));
}

Kind FindKind(const JsonMapper& json) {
  const auto present = [&](std::string_view key) { return json.Has(key); };
  // Two shape keys in one part are refused just as none is, since the part could not be both.
  if (std::ranges::count_if(kKindKeys, present) != 1) {
    json.Fail(fmt::format("needs exactly one of {}", fmt::join(kKindKeys, ", ")));
  }
  return static_cast<Kind>(std::ranges::find_if(kKindKeys, present) - kKindKeys.begin());
}

template <class Point>
void CheckPoints(const JsonMapper& json, std::string_view key, const std::vector<Point>& points, std::size_t fewest) {
  if (points.size() < fewest) json.Fail(key, fmt::format("needs at least {} points", fewest));
  // Two equal neighbours would make an edge of no length, which has no direction to take a normal
  // from.
  if (std::ranges::adjacent_find(points) != points.end()) json.Fail(key, "has the same point twice in a row");
}

std::vector<Vec4> ReadPath(JsonMapper& json, std::string_view key) {
  std::vector<std::vector<float>> points;
  float radius = 0;
  json(key, points);
  json("radius", radius);
  std::vector<Vec4> path;
  for (std::vector<float>& point : points) {
    // A point with its own fourth number keeps it; the shared radius only fills in points of
    // three. Without a radius above 0 such a point stays at three numbers and fails on the next
    // line.
    if (point.size() == 3 && radius > 0) point.push_back(radius);
    if (point.size() != 4) json.Fail(key, "needs points of [x, y, z, radius], or of [x, y, z] and a \"radius\"");
    path.emplace_back(point[0], point[1], point[2], point[3]);
  }
  CheckPoints(json, key, path, 2);
  return path;
}

void ReadShape(JsonMapper& json, ModelPart& part) {
  const std::string_view key = kKindKeys[static_cast<std::size_t>(part.kind)];
  switch (part.kind) {
    case Kind::Box:
    case Kind::Ball:
      json(key, part.size);
      if (glm::any(glm::lessThanEqual(part.size.value, Vec3{0}))) json.Fail(key, "must be above 0");
      return;
    case Kind::Capsule:
    case Kind::Cylinder:
    case Kind::Cone:
    case Kind::Torus:
      json(key, part.measures);
      // The two are radius and height, or for a torus the radius of the ring and that of its tube.
      if (part.measures.x <= 0 || part.measures.y <= 0) json.Fail(key, "must be above 0");
      return;
    case Kind::Lathe:
    case Kind::Extrude:
      json(key, part.outline);
      // A lathe profile may be a single edge, but an extruded outline has to enclose an area.
      return CheckPoints(json, key, part.outline, part.kind == Kind::Lathe ? 2 : 3);
    case Kind::Tube:
      part.path = ReadPath(json, key);
      return;
    case Kind::Group:
      return json(key, part.parts);
    case Kind::Model:
      return json(key, part.model);
  }
}

}  // namespace

void Extent::MapJson(JsonMapper& json) {
  if (json.IsNumber()) {
    json.Value(value.x);
    value = Vec3{value.x};
  } else {
    json.Value(value);
  }
  // Negative numbers pass here, so a scale may mirror; ReadShape is stricter with the size of a
  // box or ball.
  if (value.x == 0 || value.y == 0 || value.z == 0) json.Fail("must not be 0");
}

void ColorNames::MapJson(JsonMapper& json) {
  if (json.IsList()) return json.Value(names);
  json.Value(names.emplace_back());
}

void Repeat::MapJson(JsonMapper& json) {
  MapWithin(json, "count", count, 1, kLargestCount);
  json("step", step);
  json.Named("axis", axis, {"x", "y", "z"});
  json("degrees", stepDegrees);
  json("upright", upright);
  json("colors", colors);
}

void ModelPart::MapJson(JsonMapper& json) {
  // Has to come first, as ReadShape switches on the kind.
  kind = FindKind(json);
  ReadShape(json, *this);

  json("round", round);
  json("top", top);
  // The limits are written as floats because MapWithin deduces one type from the value and both
  // limits.
  MapWithin(json, "cap", cap, 1.f, 180.f);
  MapWithin(json, "arc", arc, 1.f, 360.f);
  json("depth", depth);
  MapWithin(json, "sides", sides, 0, kLargestCount);
  json("curved", curved);
  json("flatEnds", flatEnds);

  json("taper", taper);
  json("bend", bend);
  json("rough", rough);
  json("faceted", faceted);

  json("color", color);
  json("fade", fade);
  MapWithin(json, "bands", bands, 0, kLargestCount);
  MapWithin(json, "wedges", wedges, 0, kLargestCount);

  json("scale", scale);
  json("turn", turn);
  json("at", at);
  json("row", row);
  json("ring", ring);
  json.Named("mirror", mirror, {"none", "x", "y", "z", "xz"});
}

}  // namespace brawnik::modelling
