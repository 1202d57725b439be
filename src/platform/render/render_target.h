#pragma once

#include <optional>

#include "platform/render/gl_name.h"
#include "platform/scene/texture.h"

namespace brawnik {

// A picture on the GPU, with a depth buffer, to draw into. Its alpha is multiplied into its colours.
class RenderTarget {
 public:
  RenderTarget(glm::ivec2 size, bool multisampled);

  // Makes `slot` hold a target of this kind, and keeps the one it has if that will do.
  static RenderTarget& Reuse(std::optional<RenderTarget>& slot, glm::ivec2 size, bool multisampled);

  // Directs drawing at the whole of it.
  void Begin(const Color& background);
  glm::ivec2 Size() const { return size_; }
  GLuint Framebuffer() const { return drawn_; }

  // Each of these takes what has been drawn so far.
  void CopyToFramebuffer(GLuint framebuffer, const PixelRect& area);
  void CopyToTexture(GLuint texture);
  Texture Read();
  GLuint Picture();  // a GL texture

 private:
  void BindForReading();

  glm::ivec2 size_;
  bool multisampled_;
  GlRenderbufferName samples_, depth_;
  GlTextureName picture_;
  GlFramebufferName drawn_, resolved_;
};

}  // namespace brawnik
