#pragma once

#include "platform/render/draw_counts.h"
#include "platform/render/gl_geometry.h"
#include "platform/render/gl_texture.h"
#include "platform/render/gpu_copies.h"

namespace brawnik {

// What every pass shares: the copies of textures, and the count of what a frame draws. Needs a current GL context for
// as long as it lives.
class Gpu {
 public:
  Gpu();

  void BeginFrame();
  // Frees the copies of textures that are gone.
  void DropOrphans() { textures_.DropOrphans(); }

  // Uploads what is new in the texture. None binds plain white.
  GlTexture& BindTexture(const TextureRef& texture, int unit = 0);

  void Draw(const GlGeometry& geometry, std::size_t firstIndex, std::size_t indexCount);
  void Draw(const GlGeometry& geometry) { Draw(geometry, 0, geometry.IndexCount()); }

  DrawCounts Counts() const { return counts_; }
  // True when the processor does the GPU's work.
  bool IsSoftware() const { return software_; }

 private:
  GpuCopies<Texture, GlTexture> textures_;
  TextureRef white_ = std::make_shared<Texture>(1, 1);
  DrawCounts counts_;
  bool software_ = false;
};

}  // namespace brawnik
