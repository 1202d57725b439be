#include "platform/paint/surface_map.h"

#include <algorithm>
#include <map>
#include <utility>

namespace brawnik {
namespace {

constexpr int kGutterPixels = 4;
constexpr std::uint32_t kNone = -1;

// A triangle as it lies in the picture, in pixels.
class FlatTriangle {
 public:
  FlatTriangle(const Mesh& mesh, std::size_t face, const PixelRect& picture) {
    std::array<Vec2, 3> corners;
    for (int i = 0; i < 3; ++i)
      corners[i] = mesh.vertices[mesh.indices[face * 3 + i]].uv * Vec2(picture.width, picture.height);
    for (int i = 0; i < 3; ++i) {
      const Vec2 from = corners[(i + 1) % 3], along = corners[(i + 2) % 3] - from, across{along.y, -along.x};
      const float doubleArea = glm::dot(across, corners[i] - from);
      if (doubleArea == 0) return;
      edges_[i] = Vec3{across, glm::dot(across, Vec2{0.5f} - from)} / doubleArea;
      heights_[i] = std::abs(doubleArea) / glm::length(along);
    }
    const glm::ivec2 low = glm::ivec2{glm::min(corners[0], glm::min(corners[1], corners[2]))} - kGutterPixels;
    const glm::ivec2 high = glm::ivec2{glm::max(corners[0], glm::max(corners[1], corners[2]))} + kGutterPixels;
    area = PixelRect{low.x, low.y, high.x - low.x, high.y - low.y}.ClippedTo(picture);
  }

  // How much of a corner there is in the middle of a pixel; negative beyond the opposite edge.
  float Share(int corner, int x, int y) const { return edges_[corner].x * x + edges_[corner].y * y + edges_[corner].z; }
  // How far inside the triangle a pixel is; negative outside.
  float Depth(int x, int y) const {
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
void Flood(std::uint32_t start, std::span<const SurfaceMap::Face> faces,
           std::span<const std::vector<std::uint32_t>> facesAtNode, Enter enter) {
  std::vector<std::uint32_t> open;
  if (enter(start)) open.push_back(start);
  while (!open.empty()) {
    const SurfaceMap::Face& face = faces[open.back()];
    open.pop_back();
    for (std::uint32_t node : face.nodes) {
      for (std::uint32_t next : facesAtNode[node]) {
        if (enter(next)) open.push_back(next);
      }
    }
  }
}

}  // namespace

SurfaceMap::SurfaceMap(const Mesh& mesh, int width, int height) : faces_(mesh.TriangleCount()) {
  Connect(mesh);
  LocateTexels(mesh, {0, 0, width, height});
}

void SurfaceMap::Connect(const Mesh& mesh) {
  std::map<std::array<float, 3>, std::uint32_t> nodes;
  for (std::uint32_t index = 0; index < faces_.size(); ++index) {
    Face& face = faces_[index];
    const auto corner = [&](int i) { return mesh.vertices[mesh.indices[index * 3 + i]].position; };
    face.centre = (corner(0) + corner(1) + corner(2)) / 3.f;
    face.shell = kNone;
    for (int i = 0; i < 3; ++i) {
      const Vec3 place = corner(i);
      face.radius = std::max(face.radius, glm::distance(place, face.centre));
      face.nodes[i] = nodes.try_emplace({place.x, place.y, place.z}, nodes.size()).first->second;
      facesAtNode_.resize(nodes.size());
      facesAtNode_[face.nodes[i]].push_back(index);
    }
  }
  for (std::uint32_t first = 0; first < faces_.size(); ++first) {
    Flood(first, faces_, facesAtNode_, [&](std::uint32_t index) {
      if (faces_[index].shell != kNone) return false;
      faces_[index].shell = first;
      return true;
    });
  }
}

void SurfaceMap::LocateTexels(const Mesh& mesh, const PixelRect& picture) {
  const std::size_t pixels = static_cast<std::size_t>(picture.width) * picture.height;
  std::vector<std::uint32_t> owners(pixels, kNone);
  std::vector<float> depths(pixels, -kGutterPixels);
  for (std::uint32_t index = 0; index < faces_.size(); ++index) {
    const FlatTriangle flat{mesh, index, picture};
    flat.ForEachPixel([&](int x, int y) {
      const std::size_t pixel = y * picture.width + x;
      const float depth = flat.Depth(x, y);
      if (depth <= depths[pixel]) return;
      depths[pixel] = depth;
      owners[pixel] = index;
    });
  }

  texels_.reserve(pixels);  // never moves again, so the faces can point into it
  for (std::uint32_t index = 0; index < faces_.size(); ++index) {
    const FlatTriangle flat{mesh, index, picture};
    const auto corner = [&](int i) { return mesh.vertices[mesh.indices[index * 3 + i]].position; };
    const glm::mat3 corners{corner(0), corner(1), corner(2)};
    const std::size_t first = texels_.size();
    flat.ForEachPixel([&](int x, int y) {
      const std::uint32_t pixel = y * picture.width + x;
      if (owners[pixel] != index) return;
      const auto share = [&](int i) { return std::max(flat.Share(i, x, y), 0.f); };
      const Vec3 shares{share(0), share(1), share(2)};
      texels_.push_back({corners * shares / (shares.x + shares.y + shares.z), pixel});
    });
    faces_[index].texels = std::span{texels_}.subspan(first);
    faces_[index].area = flat.area;
  }
}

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
  std::vector<const Face*> faces;
  for (const Face& face : faces_) {
    if (Touches(face, point, radius)) faces.push_back(&face);
  }
  const Face* const start = FaceAt(point, faces);
  if (!start) return {};

  const auto indexOf = [&](const Face* face) { return static_cast<std::uint32_t>(face - faces_.data()); };
  std::vector<char> unreached(faces_.size(), false);
  for (const Face* face : faces) unreached[indexOf(face)] = face->shell == start->shell;
  Flood(indexOf(start), faces_, facesAtNode_,
        [&](std::uint32_t index) { return std::exchange(unreached[index], false); });
  std::erase_if(faces, [&](const Face* face) { return unreached[indexOf(face)]; });
  return faces;
}

}  // namespace brawnik
