#pragma once

#include "platform/render/gl_name.h"
#include "platform/scene/texture.h"

namespace brawnik {

// The GPU's copy of a Texture.
class GlTexture {
 public:
  explicit GlTexture(const Texture& texture);

  // Binds it to the active unit, and sends what has changed in the texture since the last time.
  void Bind(const Texture& texture);
  // Writes over a part of the copy, which must be bound, and leaves the original as it is.
  void Paste(const Texture& picture, glm::ivec2 topLeft);
  GLuint Name() const { return name_; }

 private:
  void Send(const Texture& texture, PixelRect region);

  GlTextureName name_;
  PixelRect area_;
  std::uint64_t version_ = 0;
};

}  // namespace brawnik
