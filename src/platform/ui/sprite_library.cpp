#include "platform/ui/sprite_library.h"

#include "platform/render/image_file.h"
#include "platform/runtime/log.h"
#include "platform/storage/assets.h"

namespace brawnik::ui {

SpriteLibrary::SpriteLibrary() {
  for (const std::string& file : ListAssets("sprites", ".svg")) {
    Register(std::filesystem::path(file).stem(), [file](int pixels) { return LoadSvgAsset(file, pixels, pixels); });
  }
}

void SpriteLibrary::Register(std::string name, Maker maker) { makers_[std::move(name)] = std::move(maker); }

Texture SpriteLibrary::Draw(std::string_view name, int pixels) const {
  try {
    const auto maker = makers_.find(name);
    if (maker == makers_.end()) throw std::runtime_error("there is no such sprite");
    return maker->second(pixels);
  } catch (const std::runtime_error& error) {
    Log::Error(fmt::format("Sprite \"{}\": {}", name, error.what()));
    return {};
  }
}

}  // namespace brawnik::ui
