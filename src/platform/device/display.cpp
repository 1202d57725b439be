/*
 * Keeps the screen's size, at least 1 each way, and derives the scale, the density and the size of
 * the 3D pass from it.
 */
#include "platform/device/display.h"

#include <algorithm>

namespace brawnik {
namespace {

constexpr float kDesignDpi = 240;

int ShareOf(int pixels, double share) { return std::max(1, static_cast<int>(std::lround(pixels * share))); }

}  // namespace

void Display::Resize(int width, int height) { size_ = {std::max(1, width), std::max(1, height)}; }

float Display::DesignScale() const { return std::min(Size().x / kDesignWidth, Size().y / kDesignHeight); }

float Display::Dpi() const { return dpi_.value_or(kDesignDpi * DesignScale()); }

int Display::RenderWidth() const { return ShareOf(size_.x, renderShare_.x); }

int Display::RenderHeight() const { return ShareOf(size_.y, renderShare_.y); }

void Display::SetRenderResolution(int width, int height) {
  // Kept as a share: 360 by 640 on a screen of 720 by 1280 is 0.5, which gives 540 by 960 after a
  // resize to 1080 by 1920.
  renderShare_ = glm::dvec2{glm::clamp(glm::ivec2{width, height}, glm::ivec2{1}, size_)} / glm::dvec2{size_};
}

}  // namespace brawnik
