/*
 * Holds pixels together with a short history of which parts of them changed. MarkChanged raises
 * the version and records a rectangle; ChangedSince joins the rectangles recorded after a given
 * version, so that a reader can fetch just that part. The history is bounded, and a reader too far
 * behind gets the whole area.
 */
#include "platform/scene/texture.h"

#include <algorithm>

namespace brawnik {
namespace {

constexpr std::size_t kChangesRemembered = 256;

}  // namespace

PixelRect PixelRect::Joined(const PixelRect& other) const {
  // An empty rectangle still has a position, which would stretch the result: the default one
  // joined with {10, 10, 2, 2} would cover everything from 0 to 12.
  if (Empty()) return other;
  if (other.Empty()) return *this;
  const int left = std::min(x, other.x), top = std::min(y, other.y);
  return {left, top, std::max(x + width, other.x + other.width) - left,
          std::max(y + height, other.y + other.height) - top};
}

PixelRect PixelRect::ClippedTo(const PixelRect& other) const {
  const int left = std::max(x, other.x), top = std::max(y, other.y);
  const PixelRect overlap{left, top, std::min(x + width, other.x + other.width) - left,
                          std::min(y + height, other.y + other.height) - top};
  // Without overlap the width or height may be negative, so every such case becomes the same empty
  // rectangle.
  return overlap.Empty() ? PixelRect{} : overlap;
}

Texture::Texture(int width, int height, Pixel fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

Texture& Texture::operator=(Texture other) {
  width_ = other.width_;
  height_ = other.height_;
  pixels_ = std::move(other.pixels_);
  draw_ = std::move(other.draw_);
  // Comes after the new size is set, since it marks Area(). The version goes on from this
  // texture's own count, so those who know an older one notice the change.
  MarkChanged();
  return *this;
}

Texture Texture::Deferred(std::function<Texture()> draw) {
  Texture texture;
  texture.draw_ = std::move(draw);
  return texture;
}

Texture Texture::OnGpuOnly(int width, int height) {
  Texture texture;
  texture.width_ = width;
  texture.height_ = height;
  return texture;
}

Color Texture::Sample(Vec2 uv) const {
  if (pixels_.empty()) return {};
  // Pixel centres lie at halves. At a width of 4, u = 0.5 gives x = 1.5, an even blend of pixels 1
  // and 2.
  const float x = std::max(Clamp01(uv.x) * width_ - 0.5f, 0.f), y = std::max(Clamp01(uv.y) * height_ - 0.5f, 0.f);
  const int left = static_cast<int>(x), top = static_cast<int>(y);
  const int right = std::min(left + 1, width_ - 1), bottom = std::min(top + 1, height_ - 1);
  const auto along = [&](int row) { return Mix(At(left, row).ToColor(), At(right, row).ToColor(), x - left); };
  return Mix(along(top), along(bottom), y - top);
}

void Texture::MarkChanged(const PixelRect& region) {
  ++version_;
  recentChanges_.push_back(region);
  if (recentChanges_.size() > kChangesRemembered) recentChanges_.pop_front();
}

PixelRect Texture::ChangedSince(std::uint64_t version) const {
  const std::uint64_t changes = version_ - version;
  // After 300 changes, version 100 needs the last 200 of the 256 kept, while version 0 needs more
  // than there are. A version above the current one wraps round to a huge count and ends here too.
  if (changes > recentChanges_.size()) return Area();
  PixelRect region;
  for (std::size_t i = recentChanges_.size() - changes; i < recentChanges_.size(); ++i) {
    region = region.Joined(recentChanges_[i]);
  }
  // Rectangles recorded while the picture was larger may reach outside it now.
  return region.ClippedTo(Area());
}

}  // namespace brawnik
