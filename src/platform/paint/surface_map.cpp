/*
 * Turns a mesh into tables that lead from a point in space to the texture pixels near it.
 * Construction links faces over shared corner positions, then draws the triangles flat in the
 * picture to give each pixel at most one owner, then files the faces' balls in a coarse grid. A
 * query runs through these in turn: grid boxes give candidates, the nearest texel picks the face
 * under the point, and a flood over the neighbour lists drops faces that do not connect to it.
 * Faces are named by index throughout, so faces_ must keep its size and order.
 */
#include "platform/paint/surface_map.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <utility>

namespace brawnik {
namespace {

constexpr int kGutterPixels = 4;
constexpr int kPatchSide = 4;     // in pixels
constexpr float kGridBoxes = 16;  // along the longest side
constexpr std::uint32_t kNone = -1;

// A triangle as it lies in the picture, in pixels.
class FlatTriangle {
 public:
  // Each edge function is 1 at its own corner and 0 along the opposite edge. Dividing by the
  // signed area makes that hold for either winding, so mirrored texture coordinates work too.
  FlatTriangle(const Mesh& mesh, std::size_t face, const PixelRect& picture) {
    std::array<Vec2, 3> corners;
    for (int i = 0; i < 3; ++i)
      corners[i] = mesh.vertices[mesh.indices[face * 3 + i]].uv * Vec2(picture.width, picture.height);
    for (int i = 0; i < 3; ++i) {
      const Vec2 from = corners[(i + 1) % 3], along = corners[(i + 2) % 3] - from, across{along.y, -along.x};
      const float doubleArea = glm::dot(across, corners[i] - from);
      // A triangle without area in the picture leaves here with its area still empty, so it visits
      // no pixels and owns none.
      if (doubleArea == 0) return;
      edges_[i] = Vec3{across, glm::dot(across, Vec2{0.5f} - from)} / doubleArea;
      // The corner's distance from the opposite edge, in pixels, which turns a share into a
      // distance. With corners (0,0), (8,0) and (0,8), the first has 64 / 11.31, about 5.66.
      heights_[i] = std::abs(doubleArea) / glm::length(along);
    }
    const glm::ivec2 low = glm::ivec2{glm::min(corners[0], glm::min(corners[1], corners[2]))} - kGutterPixels;
    const glm::ivec2 high = glm::ivec2{glm::max(corners[0], glm::max(corners[1], corners[2]))} + kGutterPixels;
    // The far ends are exclusive: corners from 10.2 to 20.7 give columns 6 to 23 before clipping.
    area = PixelRect{low.x, low.y, high.x - low.x, high.y - low.y}.ClippedTo(picture);
  }

  // How much of a corner there is in the middle of a pixel; negative beyond the opposite edge.
  float Share(int corner, int x, int y) const { return edges_[corner].x * x + edges_[corner].y * y + edges_[corner].z; }
  // How far inside the triangle a pixel is; negative outside.
  float Depth(int x, int y) const {
    // The smallest distance to the three edge lines, so one edge that the pixel lies beyond is
    // enough to make it negative.
    return std::min({Share(0, x, y) * heights_.x, Share(1, x, y) * heights_.y, Share(2, x, y) * heights_.z});
  }

  template <class Visit>
  void ForEachPixel(Visit visit) const {
    for (int y = area.y; y < area.y + area.height; ++y) {
      for (int x = area.x; x < area.x + area.width; ++x) visit(x, y);
    }
  }

  PixelRect area;  // with the gutter; empty when the triangle is

 private:
  std::array<Vec3, 3> edges_;
  Vec3 heights_;
};

float SquaredDistance(const Vec3& a, const Vec3& b) {
  const float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
  return x * x + y * y + z * z;
}

bool Touches(const SurfaceMap::Face& face, const Vec3& point, float radius) {
  return SquaredDistance(face.centre, point) <= (face.radius + radius) * (face.radius + radius);
}

// Visits every face that `enter` lets in, going from face to face over shared corners. It must let each in only once.
template <class Enter>
void Flood(std::uint32_t start, std::span<const std::uint32_t> firstNeighbours,
           std::span<const std::uint32_t> neighbours, Enter enter) {
  // A stack of its own, since recursion could go as deep as the mesh has faces. A face is asked
  // about before it is pushed, so it is on the stack at most once.
  std::vector<std::uint32_t> open;
  if (enter(start)) open.push_back(start);
  while (!open.empty()) {
    const std::uint32_t face = open.back();
    open.pop_back();
    for (std::uint32_t i = firstNeighbours[face]; i < firstNeighbours[face + 1]; ++i) {
      if (enter(neighbours[i])) open.push_back(neighbours[i]);
    }
  }
}

}  // namespace

SurfaceMap::SurfaceMap(const Mesh& mesh, int width, int height) : faces_(mesh.TriangleCount()) {
  // Must come before FileInGrid, which reads the centres and radii set here.
  Connect(mesh);
  LocateTexels(mesh, {0, 0, width, height});
  FileInGrid();
}

glm::ivec3 SurfaceMap::Grid::BoxAt(Vec3 place) const {
  // Places outside the grid get the nearest border box, so the result is a valid index once the
  // grid is built. With low 0, side 0.5 and 4 boxes, 1.3 gives 2, -3 gives 0 and 9 gives 3.
  // Clamping before the conversion keeps huge values from overflowing an int.
  return glm::ivec3{glm::clamp(glm::floor((place - low) / side), Vec3{0}, Vec3{boxes - 1})};
}

void SurfaceMap::FileInGrid() {
  // A face with an infinite or NaN corner would spoil the bounds for all the others. It stays out
  // of the grid, and so out of what FacesAround finds.
  const auto placed = [](const Face& face) {
    return std::isfinite(face.centre.x) && std::isfinite(face.centre.y) && std::isfinite(face.centre.z) &&
           std::isfinite(face.radius);
  };
  Vec3 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
  for (const Face& face : faces_) {
    if (!placed(face)) continue;
    low = glm::min(low, face.centre - face.radius);
    high = glm::max(high, face.centre + face.radius);
  }
  if (!(low.x <= high.x)) return;  // no face has a place
  const Vec3 size = high - low;
  grid_.low = low;
  // Boxes are cubes. The lower limit keeps a mesh shrunk to a point from causing a division by
  // zero.
  grid_.side = std::max(std::max({size.x, size.y, size.z}) / kGridBoxes, 1e-6f);
  // A mesh of 2 by 0.5 by 0.1 has a side of 0.125 and 16 by 4 by 1 boxes.
  grid_.boxes = glm::clamp(glm::ivec3{glm::ceil(size / grid_.side)}, 1, int(kGridBoxes));
  const auto forEachBox = [&](const Face& face, auto visit) {
    if (!placed(face)) return;
    // Takes the boxes of the cube around the ball, which may include a few that the ball itself
    // misses.
    const glm::ivec3 from = grid_.BoxAt(face.centre - face.radius), to = grid_.BoxAt(face.centre + face.radius);
    for (int z = from.z; z <= to.z; ++z) {
      for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) visit((z * grid_.boxes.y + y) * grid_.boxes.x + x);
      }
    }
  };
  grid_.firsts.assign(static_cast<std::size_t>(grid_.boxes.x) * grid_.boxes.y * grid_.boxes.z + 1, 0);
  // Counts go one place further on, so that the running sum turns them into beginnings: boxes with
  // 2, 0 and 3 faces make 0, 2, 0, 3 and then 0, 2, 2, 5.
  for (const Face& face : faces_) forEachBox(face, [&](int box) { ++grid_.firsts[box + 1]; });
  std::partial_sum(grid_.firsts.begin(), grid_.firsts.end(), grid_.firsts.begin());
  grid_.faces.resize(grid_.firsts.back());
  // Where the next face of each box goes. It is a copy, because firsts must keep the beginnings.
  std::vector<std::uint32_t> filled(grid_.firsts.begin(), grid_.firsts.end() - 1);
  for (std::uint32_t index = 0; index < faces_.size(); ++index) {
    const Face& face = faces_[index];
    forEachBox(face, [&](int box) { grid_.faces[filled[box]++] = {face.centre, face.radius, index}; });
  }
}

void SurfaceMap::Connect(const Mesh& mesh) {
  // Keyed by exact position, since a seam gives one corner several vertices with different texture
  // coordinates. Corners that differ even in the last bit stay apart, and their faces are not
  // linked.
  std::map<std::array<float, 3>, std::uint32_t> nodes;
  std::vector<std::vector<std::uint32_t>> facesAtNode;
  for (std::uint32_t index = 0; index < faces_.size(); ++index) {
    Face& face = faces_[index];
    const auto corner = [&](int i) { return mesh.vertices[mesh.indices[index * 3 + i]].position; };
    face.centre = (corner(0) + corner(1) + corner(2)) / 3.f;
    face.shell = kNone;
    for (int i = 0; i < 3; ++i) {
      const Vec3 place = corner(i);
      face.radius = std::max(face.radius, glm::distance(place, face.centre));
      // A new place gets the next free number, and a known one keeps its own.
      face.nodes[i] = nodes.try_emplace({place.x, place.y, place.z}, nodes.size()).first->second;
      facesAtNode.resize(nodes.size());
      facesAtNode[face.nodes[i]].push_back(index);
    }
  }
  firstNeighbours_.reserve(faces_.size() + 1);
  firstNeighbours_.push_back(0);
  for (std::uint32_t index = 0; index < faces_.size(); ++index) {
    // An offset, because push_back may move the list and invalidate an iterator.
    const auto first = neighbours_.end() - neighbours_.begin();
    for (std::uint32_t node : faces_[index].nodes) {
      for (std::uint32_t next : facesAtNode[node]) {
        if (next != index) neighbours_.push_back(next);
      }
    }
    // Faces that share an edge meet at two nodes and are listed twice until this removes the
    // repeats.
    std::sort(neighbours_.begin() + first, neighbours_.end());
    neighbours_.erase(std::unique(neighbours_.begin() + first, neighbours_.end()), neighbours_.end());
    firstNeighbours_.push_back(static_cast<std::uint32_t>(neighbours_.size()));
  }
  // A shell is named after its lowest face. For a face that already has one, the flood ends at its
  // start.
  for (std::uint32_t first = 0; first < faces_.size(); ++first) {
    Flood(first, firstNeighbours_, neighbours_, [&](std::uint32_t index) {
      if (faces_[index].shell != kNone) return false;
      faces_[index].shell = first;
      return true;
    });
  }
}

void SurfaceMap::LocateTexels(const Mesh& mesh, const PixelRect& picture) {
  const std::size_t pixels = static_cast<std::size_t>(picture.width) * picture.height;
  std::vector<std::uint32_t> owners(pixels, kNone);
  // Starting at the gutter's width outside means that a pixel further out than that gets no owner.
  std::vector<float> depths(pixels, -kGutterPixels);
  for (std::uint32_t index = 0; index < faces_.size(); ++index) {
    const FlatTriangle flat{mesh, index, picture};
    flat.ForEachPixel([&](int x, int y) {
      const std::size_t pixel = y * picture.width + x;
      const float depth = flat.Depth(x, y);
      // The deepest triangle wins, so a pixel 1 inside one and 2 outside another goes to the
      // first. On a tie the lower index keeps it.
      if (depth <= depths[pixel]) return;
      depths[pixel] = depth;
      owners[pixel] = index;
    });
  }

  texels_.reserve(pixels);  // never moves again, so the faces and patches can point into it
  // Held as offset and count, because patches_ still grows and may move. The spans are made once
  // it is complete.
  std::vector<std::pair<std::size_t, std::size_t>> firstPatches(faces_.size());
  for (std::uint32_t index = 0; index < faces_.size(); ++index) {
    const FlatTriangle flat{mesh, index, picture};
    const auto corner = [&](int i) { return mesh.vertices[mesh.indices[index * 3 + i]].position; };
    const glm::mat3 corners{corner(0), corner(1), corner(2)};
    const std::size_t firstTexel = texels_.size();
    firstPatches[index].first = patches_.size();
    const PixelRect& area = flat.area;
    for (int top = area.y; top < area.y + area.height; top += kPatchSide) {
      for (int left = area.x; left < area.x + area.width; left += kPatchSide) {
        const std::size_t first = texels_.size();
        for (int y = top; y < std::min(top + kPatchSide, area.y + area.height); ++y) {
          for (int x = left; x < std::min(left + kPatchSide, area.x + area.width); ++x) {
            const std::uint32_t pixel = y * picture.width + x;
            if (owners[pixel] != index) continue;
            // A gutter pixel has a negative share. Cutting it to 0 and dividing by the sum moves
            // its place onto the triangle's border: 0.7, 0.5, -0.2 become 0.58, 0.42, 0. Uncut
            // shares add up to 1, so the sum cannot be 0.
            const auto share = [&](int i) { return std::max(flat.Share(i, x, y), 0.f); };
            const Vec3 shares{share(0), share(1), share(2)};
            texels_.push_back({corners * shares / (shares.x + shares.y + shares.z), pixel});
          }
        }
        // Other triangles may own all pixels of this square. Going on would divide by zero texels.
        if (texels_.size() == first) continue;
        const std::span<const Texel> texels = std::span{texels_}.subspan(first);
        Vec3 centre{0};
        for (const Texel& texel : texels) centre += texel.place;
        centre /= float(texels.size());
        float radius = 0;
        for (const Texel& texel : texels) radius = std::max(radius, glm::distance(texel.place, centre));
        patches_.push_back({texels, centre, radius, static_cast<std::uint32_t>(patches_.size())});
      }
    }
    firstPatches[index].second = patches_.size() - firstPatches[index].first;
    faces_[index].texels = std::span{texels_}.subspan(firstTexel);
    faces_[index].area = flat.area;
  }
  for (std::uint32_t index = 0; index < faces_.size(); ++index) {
    faces_[index].patches = std::span{patches_}.subspan(firstPatches[index].first, firstPatches[index].second);
  }
}

// Picks the face that owns the texel nearest to the point, or null if there is none. Faces count
// up to 5% beyond their ball, so a point slightly off the surface still finds its face; one
// without texels is never picked.
const SurfaceMap::Face* SurfaceMap::FaceAt(Vec3 point, std::span<const Face* const> nearby) const {
  const Face* nearest = nullptr;
  float least = std::numeric_limits<float>::max();
  for (const Face* face : nearby) {
    if (!Touches(*face, point, face->radius * 0.05f)) continue;
    for (const Texel& texel : face->texels) {
      const float distance = SquaredDistance(texel.place, point);
      if (distance >= least) continue;
      least = distance;
      nearest = face;
    }
  }
  return nearest;
}

std::vector<const SurfaceMap::Face*> SurfaceMap::FacesAround(Vec3 point, float radius) const {
  const bool finite = std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
  // Written so that a NaN radius is turned away as well.
  if (grid_.faces.empty() || !finite || !(radius >= 0)) return {};
  // A face in several boxes is found in each.
  std::vector<char> near(faces_.size(), false);
  std::vector<std::uint32_t> found;
  // A little wider, so that rounding leaves out no face that touches the ball.
  const float reach = radius * 1.001f + 1e-5f;
  const glm::ivec3 from = grid_.BoxAt(point - reach), to = grid_.BoxAt(point + reach);
  for (int z = from.z; z <= to.z; ++z) {
    for (int y = from.y; y <= to.y; ++y) {
      for (int x = from.x; x <= to.x; ++x) {
        const int box = (z * grid_.boxes.y + y) * grid_.boxes.x + x;
        for (std::uint32_t i = grid_.firsts[box]; i < grid_.firsts[box + 1]; ++i) {
          const Grid::Entry& entry = grid_.faces[i];
          const bool touches =
              SquaredDistance(entry.centre, point) <= (entry.radius + radius) * (entry.radius + radius);
          if (touches && !std::exchange(near[entry.face], true)) found.push_back(entry.face);
        }
      }
    }
  }
  // Puts the result in face order, whatever order the boxes were walked in.
  std::ranges::sort(found);
  std::vector<const Face*> faces(found.size());
  std::ranges::transform(found, faces.begin(), [&](std::uint32_t index) { return &faces_[index]; });
  const Face* const start = FaceAt(point, faces);
  if (!start) return {};

  const auto indexOf = [&](const Face* face) { return static_cast<std::uint32_t>(face - faces_.data()); };
  // The same flags get a new meaning: a face of the start's shell that the flood has yet to reach.
  // Faces outside the ball are still false, which keeps the flood inside it.
  std::vector<char>& unreached = near;
  for (const Face* face : faces) unreached[indexOf(face)] = face->shell == start->shell;
  Flood(indexOf(start), firstNeighbours_, neighbours_, [&](std::uint32_t index) {
    if (!unreached[index]) return false;
    unreached[index] = false;
    return true;
  });
  // Suppose 3, 7 and 9 were found, the start is 3, and 9 is of another shell. If no path inside
  // the ball leads to 7, it alone is still flagged and goes; 9 was never flagged and stays.
  std::erase_if(faces, [&](const Face* face) { return unreached[indexOf(face)]; });
  return faces;
}

}  // namespace brawnik
