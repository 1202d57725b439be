#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/scene/texture.h"

namespace brawnik::ui {

// Every picture that an Image can name: a service. The SVG files in and below assets/sprites are there from the
// start, each under its file name without the extension. Nothing is drawn until it is first seen on the screen, or
// asked for ahead of that.
class SpriteLibrary {
 public:
  // Draws the picture to fit a square of about that many pixels. It is asked once for each size that is needed.
  using Maker = std::function<Texture(int pixels)>;
  // A maker that uses nothing but its own copy of what it needs may run on any thread; one that draws with the
  // renderer runs on the thread that draws the frames.
  enum class Threads { Drawing, Any };

  SpriteLibrary();

  void Register(std::string name, Maker maker, Threads threads = Threads::Drawing);
  bool Has(std::string_view name) const { return makers_.contains(name); }
  bool DrawsOnAnyThread(std::string_view name) const;

  // An unknown sprite is logged and comes out empty. Throws a FileError when its file is damaged.
  Texture Draw(std::string_view name, int pixels) const { return MakerOf(name)(pixels); }
  // The same as a function of its own, which outlives the library.
  Maker MakerOf(std::string_view name) const;

 private:
  struct Entry {
    Maker maker;
    Threads threads;
  };

  std::map<std::string, Entry, std::less<>> makers_;
};

}  // namespace brawnik::ui
