/*
 * Checks how meshes are joined, validated and hit by rays once shaped and posed, and how a texture
 * reports the area that changed since a version its reader remembers.
 */
#include "platform/scene/mesh.h"

#include "mesh_fixtures.h"
#include "platform/scene/mesh_view.h"
#include "platform/scene/scene.h"
#include "platform/scene/solid_mesh.h"
#include "support/test_runtime.h"

namespace brawnik {
namespace {

TEST(Meshes, AMirroredCopyStillFacesOutward) {
  Mesh mirrored;
  // Mirroring x turns the corners' order from counter-clockwise to clockwise, so normals taken
  // from the triangles would point to -z unless Append turns that order back.
  mirrored.Append(Square(), glm::scale(Mat4{1}, {-1, 1, 1}));
  mirrored.SmoothNormals();
  EXPECT_THAT(mirrored.vertices[0].normal, IsAt(Vec3(0, 0, 1)));
}

TEST(Meshes, ListsThatDoNotFitAreRefusedBeforeTheGpuReadsThem) {
  // Each damage breaks one rule: indices stay below the 4 vertices, come in threes, name a bone
  // that has an inverse bind, and a shape has one offset per vertex.
  const std::function<void(Mesh&)> damages[] = {
      [](Mesh& mesh) { mesh.indices[0] = 4; },
      [](Mesh& mesh) { mesh.indices.pop_back(); },
      [](Mesh& mesh) { mesh.skin[0].bones[3] = 1; },
      [](Mesh& mesh) { mesh.shapes[0].positionOffsets.pop_back(); },
  };
  for (const auto& damage : damages) {
    Mesh mesh = PosableSquare();
    damage(mesh);
    EXPECT_THROW(Share(mesh), std::invalid_argument);
  }
}

TEST(Meshes, RaysHitTheBodyAsItIsShapedAndPosed) {
  TestRuntime runtime;
  SceneObject& body = Scene::Root().AddChild("Body");
  body.SetLocalScale(2);
  SceneObject& bone = body.AddChild("Bone");
  bone.SetLocalPosition({0, 5, 0});
  MeshView& view = body.Add<MeshView>(Share(PosableSquare()));
  view.bones = {bone};
  // Weights are in percent, so -300 moves the square by -3 along x. With the bone at y 5 and the
  // body's scale of 2, its middle lands at (-6, 10), on the edge that both triangles share. This
  // must be set before the snapshot is taken.
  view.SetShapeWeight(0, -300);
  SolidMesh& collider = body.Add<SolidMesh>(view.Snapshot());

  const Ray throughTheDiagonal{{-6, 10, 7}, {0, 0, -1}};
  const std::optional<RayHit> hit = CastRay(throughTheDiagonal);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &collider);
  EXPECT_THAT(hit->point, IsAt(Vec3(-6, 10, 0)));
  EXPECT_THAT(hit->normal, IsAt(Vec3(0, 0, 1)));
  EXPECT_FALSE(CastRay({{0, 0, 7}, {0, 0, -1}})) << "where it rests";
  EXPECT_FALSE(CastRay({{-6, 10, -7}, {0, 0, 1}})) << "from inside";

  body.Hide();
  EXPECT_FALSE(CastRay(throughTheDiagonal));
}

TEST(Textures, ChangesAreKnownToReadersThatLagByAnyAmount) {
  Texture texture(100, 100);
  texture.MarkChanged({0, 0, 5, 5});
  const std::uint64_t seen = texture.Version();
  EXPECT_TRUE(texture.ChangedSince(seen).Empty());
  texture.MarkChanged({95, 20, 10, 10});
  texture.MarkChanged({50, 60, 1, 1});
  // The first rectangle is cut at the texture's edge to x 95 to 100, y 20 to 30; joined with the
  // pixel at (50, 60) it spans x 50 to 100, y 20 to 61.
  EXPECT_EQ(texture.ChangedSince(seen), (PixelRect{50, 20, 50, 41}));
  // More changes than are remembered one by one: a reader this far behind is given the whole area
  // rather than too little.
  for (int i = 0; i < 1000; ++i) texture.MarkChanged({1, 1, 1, 1});
  EXPECT_EQ(texture.ChangedSince(seen), texture.Area());
}

}  // namespace
}  // namespace brawnik
