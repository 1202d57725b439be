#pragma once

#include <optional>

#include "platform/runtime/math.h"

namespace brawnik {

// The screen as the game sees it: a service. The backend tells it its size; the game tells it how to be drawn.
// In a window with side bars the screen is the part between them.
class Display {
 public:
  // Screens are laid out for this size, which is also the size of a headless screen.
  static constexpr int kDesignWidth = 720;
  static constexpr int kDesignHeight = 1280;
  static constexpr int kLowestQuality = 0;
  static constexpr int kHighestQuality = 1;

  // In pixels: the space of touches, screen points and the UI.
  int Width() const { return size_.x; }
  int Height() const { return size_.y; }
  Vec2 Size() const { return size_; }
  void Resize(int width, int height);

  // Pixels to a design unit: the largest scale at which the whole design fits the screen.
  float DesignScale() const;

  // Until a backend sets it, the density is that of a phone which the screen would fill.
  float Dpi() const;
  void SetDpi(float dpi) { dpi_ = dpi; }

  // The size of the 3D pass, at most the screen's. It keeps its share of the screen when that is resized.
  int RenderWidth() const;
  int RenderHeight() const;
  void SetRenderResolution(int width, int height);

  bool verticalSync = true;
  int qualityLevel = kHighestQuality;
  int framesPerSecond = 60;

 private:
  glm::ivec2 size_{kDesignWidth, kDesignHeight};
  glm::dvec2 renderShare_{1, 1};
  std::optional<float> dpi_;
};

}  // namespace brawnik
