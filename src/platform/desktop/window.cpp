/*
 * Opens an SDL window with an OpenGL ES 3 context and converts between three spaces: the window
 * system's points, the drawable's pixels, and the screen, which is a centred part of those pixels.
 * Video starts first, then the window, then the context. They end in the reverse order, because
 * the members are declared in that one. Sizes are asked of SDL at each call, so a resize needs no
 * bookkeeping here.
 */
#include "platform/desktop/window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/device/display.h"
#include "platform/render/software_threads.h"

namespace brawnik {
namespace {

constexpr float kShareOfDesktop = 0.9f;
constexpr glm::ivec2 kLeastSize{180, 320};

[[noreturn]] void Fail(const std::string& problem) { throw std::runtime_error(problem + ": " + SDL_GetError()); }

SDL_Window* Open(const char* title) {
  BoundSoftwareDrawingThreads();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  int height = Display::kDesignHeight;
  if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
    // With 1000 usable pixels the height is 900, and the width below is 900 * 720 / 1280 = 506. A
    // taller desktop gives at most the design's height.
    height = std::clamp(static_cast<int>(desktop.h * kShareOfDesktop), kLeastSize.y, height);
  }
  SDL_Window* const window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              height * Display::kDesignWidth / Display::kDesignHeight, height,
                                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) Fail("Cannot open a window");
  SDL_SetWindowMinimumSize(window, kLeastSize.x, kLeastSize.y);
  return window;
}

}  // namespace

PixelRect ScreenWithin(glm::ivec2 windowSize) {
  // A window of 1920 by 1080 gives a width of 1080 * 3 / 4 = 810 and bars of 555. The lower bound
  // of 1 keeps an empty window from giving an empty rectangle.
  const int width = std::max(std::min(windowSize.x, windowSize.y * 3 / 4), 1);
  const int height = std::max(std::min(windowSize.y, windowSize.x * 21 / 9), 1);
  return {(windowSize.x - width) / 2, (windowSize.y - height) / 2, width, height};
}

Window::Video::Video() {
  // Left to choose, SDL would fall back on a driver that shows nothing. The environment overrides these hints.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Otherwise a finger would arrive as a mouse as well, and one touch would be fed twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(const char* title)
    : window_(Open(title), SDL_DestroyWindow), context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
  // Throwing here still destroys the members already built, so the window closes and SDL quits.
  if (!context_) Fail("Cannot start OpenGL ES 3");
  // Brings the driver in line with verticalSync_, since Present sets the interval only when the
  // wish differs from that field.
  SDL_GL_SetSwapInterval(verticalSync_);
}

Window::~Window() = default;

glm::ivec2 Window::SizeInPixels() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
  return size;
}

Vec2 Window::SizeInPoints() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return size;
}

PixelRect Window::Screen() const { return ScreenWithin(SizeInPixels()); }

Vec2 Window::ToScreenPoint(Vec2 windowPoint) const {
  const Vec2 fraction = windowPoint / SizeInPoints();
  const PixelRect screen = Screen();
  // Going by fractions holds where a point is more than one pixel. With 400 by 800 points on 800
  // by 1600 pixels, (100, 200) becomes (200, 1200).
  return Vec2{fraction.x, 1 - fraction.y} * Vec2{SizeInPixels()} - Vec2{screen.x, screen.y};
}

void Window::SetIcon(const Texture& icon) {
  // The surface borrows the texture's pixels. SDL copies them for the icon, so the surface can go
  // at once.
  SDL_Surface* const surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.Pixels().data()), icon.Width(), icon.Height(), 32,
                                         icon.Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_.get(), surface);
  SDL_FreeSurface(surface);
}

void Window::Present(bool verticalSync) {
  if (std::exchange(verticalSync_, verticalSync) != verticalSync) SDL_GL_SetSwapInterval(verticalSync);
  SDL_GL_SwapWindow(window_.get());
}

}  // namespace brawnik
