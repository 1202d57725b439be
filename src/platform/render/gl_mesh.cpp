/*
 * Turns a mesh into GPU buffers: one stream of plain vertices, and a second with skin and shape
 * offsets for meshes that deform. Which of the two layouts it has is settled at construction, so
 * refilling works between plain meshes only.
 */
#include "platform/render/gl_mesh.h"

namespace brawnik {
namespace {

// One vertex of the second stream. The attributes below take their offsets from it.
struct Deformation {
  BoneWeights skin;
  Vec3 offsets[2 * Mesh::kMaxShapes];  // of the position and of the normal, for each shape
};

std::vector<Deformation> DeformationsOf(const Mesh& mesh) {
  std::vector<Deformation> deformations(mesh.vertices.size());
  for (std::size_t i = 0; i < deformations.size(); ++i) {
    if (!mesh.skin.empty()) deformations[i].skin = mesh.skin[i];
    // Goes through the array in pairs: shape 1 fills offsets 2 and 3. The mesh must have no more
    // than kMaxShapes shapes, or this would run past the end.
    Vec3* offset = deformations[i].offsets;
    for (const ShapeTarget& shape : mesh.shapes) {
      *offset++ = shape.positionOffsets[i];
      *offset++ = shape.normalOffsets.empty() ? Vec3{0} : shape.normalOffsets[i];
    }
  }
  return deformations;
}

bool Deformed(const Mesh& mesh) { return !mesh.skin.empty() || !mesh.shapes.empty(); }

// Locations follow those of bones and weights: index 0 is at 6 and index 5 at 11. Even ones are
// positions, odd ones normals.
GlAttribute OffsetAttribute(int index) { return {6 + index, 3, offsetof(Deformation, offsets) + index * sizeof(Vec3)}; }

}  // namespace

GlMesh::GlMesh(const Mesh& mesh) : deformed(Deformed(mesh)) {
  using enum GlAttribute::Type;
  geometry.AddStream(sizeof(Vertex), {{0, 3, offsetof(Vertex, position)},
                                      {1, 3, offsetof(Vertex, normal)},
                                      {2, 2, offsetof(Vertex, uv)},
                                      {3, 4, offsetof(Vertex, color), UnitByte}});
  geometry.SetVertices(mesh.vertices);
  if (deformed) {
    // The six offsets are a pair for each of three shapes, and must change together with
    // kMaxShapes.
    const int stream = geometry.AddStream(sizeof(Deformation), {{4, 4, offsetof(Deformation, skin.bones), WholeByte},
                                                                {5, 4, offsetof(Deformation, skin.weights)},
                                                                OffsetAttribute(0),
                                                                OffsetAttribute(1),
                                                                OffsetAttribute(2),
                                                                OffsetAttribute(3),
                                                                OffsetAttribute(4),
                                                                OffsetAttribute(5)});
    geometry.SetVertices(DeformationsOf(mesh), stream);
  }
  geometry.SetIndices(mesh.indices);
}

bool GlMesh::Fits(const Mesh& mesh) const {
  return !deformed && !Deformed(mesh) &&
         geometry.Holds(std::as_bytes(std::span{mesh.vertices}).size(), mesh.indices.size());
}

// Returns false with the buffers untouched when either mesh deforms, since the streams would not
// match.
bool GlMesh::Refill(const Mesh& mesh) {
  if (deformed || Deformed(mesh)) return false;
  geometry.SetVertices(mesh.vertices);
  geometry.SetIndices(mesh.indices);
  return true;
}

}  // namespace brawnik
