#pragma once

#include <memory>

#include "platform/scene/texture.h"

struct SDL_Window;

namespace brawnik {

// The part of a window that the game fills: all of it from 9:21 to 3:4, and otherwise the middle, between bars.
PixelRect ScreenWithin(glm::ivec2 windowSize);

// The resizable portrait window and its GL ES 3 context, which is current for as long as this lives.
class Window {
 public:
  // Throws std::runtime_error when there is no display, or no GL ES 3.
  explicit Window(const char* title);
  ~Window();

  // In pixels, from the bottom left.
  PixelRect Screen() const;
  glm::ivec2 SizeInPixels() const;
  // From the window system's points, which start at the top left.
  Vec2 ToScreenPoint(Vec2 windowPoint) const;
  Vec2 SizeInPoints() const;

  void SetIcon(const Texture& icon);
  void Present(bool verticalSync);

 private:
  struct Video {
    Video();
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  bool verticalSync_ = false;
};

}  // namespace brawnik
