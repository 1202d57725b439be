/*
 * Builds coarser versions of a mesh by merging its vertices on a grid, and keeps one for each grid
 * size asked for.
 */
#include "platform/render/speck_meshes.h"

#include <bit>
#include <unordered_map>

namespace brawnik {
namespace {

constexpr float kCellsAcrossPicture = 230;
constexpr unsigned kMostCells = 32;

// Merges all the vertices in each cell of a grid into the first of them, and drops the triangles that collapse.
MeshRef Coarsened(Mesh mesh, unsigned cellsAcross) {
  const float cellSize = glm::length(mesh.bounds.Size()) / cellsAcross;
  std::unordered_map<int, std::uint32_t> firstInCell;
  const auto merged = [&](std::uint32_t index) {
    const glm::ivec3 cell{(mesh.vertices[index].position - mesh.bounds.min) / cellSize};
    // Eight bits for each coordinate are enough: the cell size is a share of the bounds' diagonal,
    // so no coordinate passes cellsAcross, which is at most 64.
    return firstInCell.try_emplace(cell.x << 16 | cell.y << 8 | cell.z, index).first->second;
  };
  const std::vector<std::uint32_t> fine = std::exchange(mesh.indices, {});
  for (std::size_t i = 0; i < fine.size(); i += 3) {
    const std::uint32_t a = merged(fine[i]), b = merged(fine[i + 1]), c = merged(fine[i + 2]);
    if (a != b && b != c && c != a) mesh.indices.insert(mesh.indices.end(), {a, b, c});
  }
  return Share(std::move(mesh));
}

}  // namespace

const MeshRef& SpeckMeshes::Choose(const MeshRef& mesh, float apparentSize) {
  const float cells = apparentSize * kCellsAcrossPicture;
  // Written as a negation so that NaN also gets the full mesh. A mesh without extent would make
  // cells of size 0.
  if (!(cells <= kMostCells) || mesh->bounds.Size() == Vec3{0}) return mesh;
  // Powers of two keep the versions few: 5.2 cells become 6, then 8.
  const unsigned rounded = std::bit_ceil(static_cast<unsigned>(cells) + 1);
  MeshRef& speck = byCells_[rounded];
  if (!speck) speck = Coarsened(*mesh, rounded);
  return speck;
}

}  // namespace brawnik
