/*
 * Keeps one GL texture in step with a Texture in memory. The constructor sets how it is sampled
 * and uploads the whole picture; after that Bind compares version numbers and hands Send the part
 * that has changed. Send also notices a change of size and makes new storage, so a resize takes
 * the same path as a small edit.
 */
#include "platform/render/gl_texture.h"

namespace brawnik {

GlTexture::GlTexture(const Texture& texture) {
  glBindTexture(GL_TEXTURE_2D, name_);
  const bool mipmapped = texture.filter == Texture::Filter::Mipmapped;
  // Blending two levels would double the cost in software rendering.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  }
  Send(texture, texture.Area());
}

void GlTexture::Bind(const Texture& texture) {
  glBindTexture(GL_TEXTURE_2D, name_);
  if (version_ != texture.Version()) Send(texture, texture.ChangedSince(version_));
}

void GlTexture::Paste(const Texture& picture, glm::ivec2 topLeft) {
  glTexSubImage2D(GL_TEXTURE_2D, 0, topLeft.x, topLeft.y, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                  picture.Pixels().data());
}

void GlTexture::Send(const Texture& texture, PixelRect region) {
  if (texture.IsDeferred()) {
    // The inner Send records the version of the drawn picture, so the deferred texture's own is
    // put back afterwards. Otherwise Bind would compare unrelated numbers and could draw the
    // picture again.
    const Texture drawn = texture.Drawn();
    Send(drawn, drawn.Area());
    version_ = texture.Version();
    return;
  }
  version_ = texture.Version();
  if (area_ != texture.Area()) {
    // The new storage has undefined contents, so the region grows to the whole picture whatever
    // the caller asked for.
    region = area_ = texture.Area();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, area_.width, area_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
  if (region.Empty() || texture.Pixels().empty()) return;
  // Rows in memory are as long as the whole texture: for a region 10 wide in a texture 256 wide,
  // GL must step 256 pixels from row to row. The 0 afterwards restores tightly packed rows, on
  // which Paste relies.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.Width());
  glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.width, region.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  &texture.At(region.x, region.y));
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  if (texture.filter == Texture::Filter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace brawnik
