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
  struct Face {
    std::span<const Texel> texels;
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

 private:
  void Connect(const Mesh& mesh);
  void LocateTexels(const Mesh& mesh, const PixelRect& picture);
  const Face* FaceAt(Vec3 point, std::span<const Face* const> nearby) const;

  std::vector<Texel> texels_;
  std::vector<Face> faces_;
  std::vector<std::vector<std::uint32_t>> facesAtNode_;
};

}  // namespace brawnik
