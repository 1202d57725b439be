#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/scene/texture.h"

namespace brawnik::ui {

// Every picture that an Image can name: a service. The SVG files in and below assets/sprites are there from the
// start, each under its file name without the extension. Nothing is drawn until it is first seen on the screen.
class SpriteLibrary {
 public:
  // Draws the picture to fit a square of about that many pixels. It is asked once for each size that is needed.
  using Maker = std::function<Texture(int pixels)>;

  SpriteLibrary();

  void Register(std::string name, Maker maker);
  bool Has(std::string_view name) const { return makers_.contains(name); }

  // An unknown sprite is logged and comes out empty. Throws a FileError when its file is damaged.
  Texture Draw(std::string_view name, int pixels) const;

 private:
  std::map<std::string, Maker, std::less<>> makers_;
};

}  // namespace brawnik::ui
