#pragma once

#include <map>

#include "platform/render/draw_item.h"
#include "platform/render/gl_mesh.h"
#include "platform/render/gl_program.h"
#include "platform/render/gpu.h"
#include "platform/render/speck_meshes.h"

namespace brawnik {

// Draws meshes with the toon shader into the bound framebuffer. It leaves depth test, culling and blending off.
class MeshPass {
 public:
  explicit MeshPass(Gpu& gpu) : gpu_(gpu) {}

  void BeginFrame();

  // The ground, then what is opaque from near to far.
  void DrawSolid(const std::vector<DrawItem>& items, const Viewpoint& viewpoint, const Color& haze);
  // What is see-through, from far to near.
  void DrawBlended(const std::vector<DrawItem>& items, const Viewpoint& viewpoint, const Color& haze);

 private:
  struct Switches {
    bool deformed, textured, sculpted;
    auto operator<=>(const Switches&) const = default;
  };

  void DrawInOrder(const std::vector<const DrawItem*>& items, const Viewpoint& viewpoint, const Color& haze);
  void Draw(const DrawItem& item, const Viewpoint& viewpoint, const Color& haze);
  const GlProgram& ProgramFor(const Switches& switches);

  Gpu& gpu_;
  GpuCopies<Mesh, GlMesh> meshes_;
  GpuCopies<Mesh, SpeckMeshes> specks_;
  std::map<Switches, GlProgram> programs_;
};

}  // namespace brawnik
