#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/scene/mesh.h"

namespace brawnik {

// Knows where on a mesh each pixel of its texture lies. Painting by place in space, instead of by place in the picture,
// is what carries a stroke across the seams. Pixels just outside a seam belong to the triangle next to them, so that
// filtering finds no unpainted line there. The mesh's texture coordinates must not overlap.
class SurfaceMap {
 public:
  struct Texel {
    Vec3 place;
    std::uint32_t index;  // into the texture's pixels
  };
  // A few texels of one face that lie close together, so that a stamp can pass by all of them at once.
  struct Patch {
    std::span<const Texel> texels;
    Vec3 centre;
    float radius = 0;      // no texel lies further from the centre
    std::uint32_t id = 0;  // its place in Patches()
  };
  struct Face {
    std::span<const Texel> texels;  // those of its patches, one after the other
    std::span<const Patch> patches;
    PixelRect area;
    Vec3 centre;
    float radius = 0;
    std::array<std::uint32_t, 3> nodes{};  // its corners, the same on both sides of a seam
    std::uint32_t shell = 0;               // the same for all faces that hang together
  };

  SurfaceMap(const Mesh& mesh, int width, int height);
  SurfaceMap(const SurfaceMap&) = delete;

  // The faces within `radius` of a point of the surface that can be reached from it without leaving that ball: a limb
  // that merely passes through the ball is left out. Separate shells, such as ears, always count.
  std::vector<const Face*> FacesAround(Vec3 point, float radius) const;
  std::span<const Patch> Patches() const { return patches_; }

 private:
  void Connect(const Mesh& mesh);
  void LocateTexels(const Mesh& mesh, const PixelRect& picture);
  const Face* FaceAt(Vec3 point, std::span<const Face* const> nearby) const;

  void FileInGrid();

  std::vector<Texel> texels_;
  std::vector<Patch> patches_;
  std::vector<Face> faces_;
  // The faces that share a corner with each, from firstNeighbours_[face] on.
  std::vector<std::uint32_t> firstNeighbours_, neighbours_;
  // The faces in each box of a grid, in order. A face is in every box that its ball reaches into.
  struct Grid {
    Vec3 low{0};
    float side = 1;
    glm::ivec3 boxes{0};
    std::vector<std::uint32_t> firsts;  // where each box's faces begin, and where the last one's end
    struct Entry {
      Vec3 centre;
      float radius;
      std::uint32_t face;
    };
    std::vector<Entry> faces;

    glm::ivec3 BoxAt(Vec3 place) const;
  } grid_;
};

}  // namespace brawnik
