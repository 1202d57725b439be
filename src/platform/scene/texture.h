#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/runtime/math.h"

namespace brawnik {

// A colour in four bytes. Alpha is straight, not multiplied into the others.
struct Pixel {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  static constexpr Pixel From(const Color& color) {
    constexpr auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }
  constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  bool operator==(const Pixel&) const = default;
};

// Tints one colour with another.
constexpr Color operator*(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool Empty() const { return width <= 0 || height <= 0; }
  PixelRect Joined(const PixelRect& other) const;
  PixelRect ClippedTo(const PixelRect& other) const;
  bool operator==(const PixelRect&) const = default;
};

// A picture in memory. Row 0 is the top, and texture coordinates run from (0, 0) at the top left to (1, 1) at the
// bottom right. Whoever writes pixels calls MarkChanged, and the renderer then sends just that part to the GPU.
class Texture {
 public:
  enum class Filter { Smooth, Mipmapped };

  Texture() = default;
  Texture(int width, int height, Pixel fill = {});
  Texture(const Texture&) = default;
  Texture(Texture&&) = default;
  // Takes the other's size and pixels, which counts as a change of the whole picture.
  Texture& operator=(Texture other);

  // Two kinds of picture keep no pixels in memory. A deferred one has no size either: `draw` is called when the GPU
  // first needs it, and by Drawn. The other is an empty space on the GPU, for the renderer to fill.
  static Texture Deferred(std::function<Texture()> draw);
  static Texture OnGpuOnly(int width, int height);
  bool IsDeferred() const { return draw_ != nullptr; }
  // A copy that is not deferred.
  Texture Drawn() const { return draw_ ? draw_() : *this; }

  int Width() const { return width_; }
  int Height() const { return height_; }
  PixelRect Area() const { return {0, 0, width_, height_}; }

  std::span<const Pixel> Pixels() const { return pixels_; }
  std::span<Pixel> Pixels() { return pixels_; }
  const Pixel& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  Pixel& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  // Blends the four nearest pixels; the edges reach on outward. An empty texture is white.
  Color Sample(Vec2 uv) const;

  void MarkChanged(const PixelRect& region);
  void MarkChanged() { MarkChanged(Area()); }
  std::uint64_t Version() const { return version_; }
  // Covers at least every pixel that differs from that version.
  PixelRect ChangedSince(std::uint64_t version) const;

  // Read when the texture is first drawn. Mipmaps keep a picture calm when it is drawn far below its size.
  Filter filter = Filter::Smooth;

 private:
  int width_ = 0, height_ = 0;
  std::vector<Pixel> pixels_;
  std::function<Texture()> draw_;
  std::uint64_t version_ = 0;
  std::deque<PixelRect> recentChanges_;
};

using TextureRef = std::shared_ptr<const Texture>;

}  // namespace brawnik
