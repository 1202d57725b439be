/*
 * Holds a framebuffer to draw into and the texture that ends up with the picture. Without
 * multisampling they are directly connected; with it, drawing goes to a renderbuffer with several
 * samples per pixel, and BindForReading resolves that into the texture. The ways of getting the
 * picture out go through BindForReading first. Begin must come before drawing, as reading changes
 * the framebuffer bindings.
 */
#include "platform/render/render_target.h"

#include <algorithm>

namespace brawnik {
namespace {

constexpr int kSamples = 4;

// Leaves the renderbuffer attached to whichever framebuffer is bound. With 0 samples the storage
// is an ordinary one.
void Attach(GLenum attachment, GLuint renderbuffer, GLenum format, glm::ivec2 size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

// Undoes the multiplication of colour by alpha that blending leaves behind: 64 at alpha 128
// becomes 64 * 255 / 128 = 127. Additive light can exceed its alpha, as 200 at alpha 100 does,
// giving 510, hence the limit of 255. Alpha 0 would divide by zero, and 255 changes nothing.
void StraightenAlpha(Pixel& pixel) {
  if (pixel.a == 0 || pixel.a == 255) return;
  for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(*channel * 255 / pixel.a, 255);
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size, bool multisampled) : size_(size), multisampled_(multisampled) {
  glBindTexture(GL_TEXTURE_2D, picture_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, multisampled ? resolved_ : drawn_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);

  glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
  if (multisampled) Attach(GL_COLOR_ATTACHMENT0, samples_, GL_RGBA8, size, kSamples);
  // Depth must have as many samples as colour, or the framebuffer is incomplete.
  Attach(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT24, size, multisampled ? kSamples : 0);
}

// Returns the target in the slot if size and sampling match. Otherwise the old one is destroyed,
// and references to it end there.
RenderTarget& RenderTarget::Reuse(std::optional<RenderTarget>& slot, glm::ivec2 size, bool multisampled) {
  return slot && slot->size_ == size && slot->multisampled_ == multisampled ? *slot : slot.emplace(size, multisampled);
}

void RenderTarget::Begin(const Color& background) {
  glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
  glViewport(0, 0, size_.x, size_.y);
  const Color clear = background.Shaded(background.a);
  glClearColor(clear.r, clear.g, clear.b, clear.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::BindForReading() {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_);
  if (!multisampled_) return;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
  // glReadPixels cannot read a multisampled framebuffer, nor can a blit from one scale or flip.
  // The samples are therefore first merged at the same size and place, and later steps read the
  // result.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
}

void RenderTarget::CopyToFramebuffer(GLuint framebuffer, const PixelRect& area) {
  BindForReading();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, size_.x, size_.y, area.x, area.y, area.x + area.width, area.y + area.height,
                    GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

// GL counts rows from the bottom and a Texture from the top, so this and Read turn the picture over.
void RenderTarget::CopyToTexture(GLuint texture) {
  const GlFramebufferName framebuffer;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  // The negative height flips the copy: at 600 rows the target runs from y = 600 to 600 - 600 = 0.
  // The texture must already have storage.
  CopyToFramebuffer(framebuffer, {0, size_.y, size_.x, -size_.y});
}

GLuint RenderTarget::Picture() {
  // With multisampling the texture is out of date until this resolve, so a name kept from earlier
  // does not show later drawing.
  BindForReading();
  return picture_;
}

Texture RenderTarget::Read() {
  BindForReading();
  Texture picture(size_.x, size_.y);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
  // Swaps rows from the outside in and stops at the middle: of 5 rows, 0 and 4 change places, then
  // 1 and 3, and row 2 stays.
  for (int y = 0; y < size_.y / 2; ++y) {
    std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + size_.x, &picture.At(0, size_.y - 1 - y));
  }
  std::ranges::for_each(picture.Pixels(), StraightenAlpha);
  return picture;
}

}  // namespace brawnik
