/*
 * Builds meshes straight from JSON text and checks them by geometry: enclosed volume, bounds,
 * vertex colours and triangle counts. The expected numbers are worked out by hand from the shapes'
 * formulas, so they hold whatever way a surface is cut into triangles.
 */
#include <numbers>

#include <gtest/gtest.h>

#include "platform/model/model_builder.h"
#include "platform/storage/json.h"

namespace brawnik {
namespace {

using modelling::ModelPart;
constexpr float kPi = std::numbers::pi_v<float>;

Mesh Build(std::string_view json, float detail = 1) {
  const Palette palette{{{"red", Color::Hex(0xff0000)}, {"blue", Color::Hex(0x0000ff)}}};
  return modelling::BuildModel(FromJson<ModelPart>(json), palette, {}, detail);
}

// Comes out right only for a closed surface whose triangles all face outward.
float Volume(const Mesh& mesh) {
  // Adds up the signed tetrahedra between the origin and every triangle; what lies outside the
  // solid cancels out.
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    // The shift leaves a closed surface's volume alone but exposes a missing face whose plane runs
    // through the origin. Without it, the lathe's bottom disc at y = 0 would add nothing and could
    // be absent unnoticed.
    const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position + Vec3{3, 2, 1}; };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(ModelShapes, AreClosedFaceOutwardAndHaveTheirVolume) {
  // The rounded box of side 2 is a core of 1, six slabs of 0.5 (3), twelve quarter cylinders (0.75
  // pi) and eight ball corners (pi / 6). The last case has a volume of 2 in four mirrored copies;
  // its negative scale would turn the faces inward if the winding were not reversed.
  const std::pair<const char*, float> cases[] = {
      {R"({"box": [1, 2, 3]})", 6},
      {R"({"box": 2, "round": 0.5})", 1 + 3 + 0.75f * kPi + kPi / 6},
      {R"({"box": 2, "taper": [0.5, 1]})", 6},
      {R"({"ball": [1, 2, 3]})", 8 * kPi},
      {R"({"ball": 1, "cap": 90, "wedges": 6})", 2 * kPi / 3},
      {R"({"capsule": [1, 4]})", 2 * kPi + 4 * kPi / 3},
      {R"({"cylinder": [1, 2], "bands": 3, "round": 0.05})", 2 * kPi},
      {R"({"cone": [1, 3]})", kPi},
      {R"({"torus": [2, 0.5]})", kPi * kPi},
      {R"({"lathe": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]]})", 5 * kPi},
      {R"({"extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2, "round": 0.02})", 6},
      {R"({"tube": [[0, 0, 0, 1], [0, 0, 3, 0]], "flatEnds": true})", kPi},
      {R"({"box": 1, "scale": [-2, 1, 1], "at": [5, 0, 5], "mirror": "xz"})", 8},
  };
  for (const auto& [json, volume] : cases) EXPECT_NEAR(Volume(Build(json, 3)), volume, volume * 0.02f) << json;
}

TEST(ModelShapes, RepeatsGoRowThenRingThenMirrorInsideTheirGroup) {
  const Mesh mesh = Build(R"({"scale": 2, "at": [0, 10, 0], "parts": [{"box": 1, "at": [0, 1, 2], "mirror": "y",
      "row": {"count": 2, "step": [0, 0, 3]}, "ring": {"count": 2, "degrees": 90}}]})");
  // Two in the row, two in the ring and two by the mirror make 8 boxes of 12 triangles.
  EXPECT_EQ(mesh.TriangleCount(), 8u * 12);
  // The row reaches z = 5.5, the ring turns that to x = 5.5 and the mirror gives y from -1.5 to
  // 1.5. The group then doubles it all and lifts it by 10. With the ring before the row, x would
  // end at 5 instead of 11.
  EXPECT_LT(glm::distance(mesh.bounds.min, Vec3{-1, 7, -1}), 1e-4f);
  EXPECT_LT(glm::distance(mesh.bounds.max, Vec3{11, 13, 11}), 1e-4f);
}

TEST(ModelShapes, StripesAndInheritedColoursLandWhereTheyBelong) {
  const Mesh mesh = Build(R"({"color": "#00ff00", "parts": [
      {"cylinder": [1, 2], "bands": 2, "color": ["red", "blue"]}, {"ball": 1, "at": [0, 5, 0]}]})");
  for (const Vertex& vertex : mesh.vertices) {
    const float y = vertex.position.y;
    // The two bands meet here, so either colour may be found.
    if (y == 0) continue;
    // The cylinder spans y from -1 to 1 and the ball from 4 to 6, so 2 separates them. The ball
    // names no colour and takes the group's green.
    EXPECT_EQ(vertex.color, Pixel::From(Color::Hex(y < 0 ? 0xff0000 : y < 2 ? 0x0000ff : 0x00ff00))) << y;
  }
}

TEST(ModelShapes, TriangleCountFollowsDetailAndNotSize) {
  const std::size_t full = Build(R"({"ball": 1})").TriangleCount();
  EXPECT_EQ(Build(R"({"ball": 1, "scale": 300})").TriangleCount(), full);
  // Halving the divisions in both directions leaves about a quarter of the triangles.
  EXPECT_LT(Build(R"({"ball": 1})", 0.5f).TriangleCount(), full / 3);
}

}  // namespace
}  // namespace brawnik
