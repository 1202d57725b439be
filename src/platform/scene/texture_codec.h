#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/texture.h"

namespace brawnik {

// Picture files for the floors that do not link the image library: a service, installed by a program that does.
struct TextureCodec {
  std::function<std::optional<Texture>(std::string_view bytes)> decode;
  std::function<std::string(const Texture&)> encodePng;
};

}  // namespace brawnik
