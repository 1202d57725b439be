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
  const auto maker = makers_.find(name);
  if (maker != makers_.end()) return maker->second(pixels);
  Log::Notice(fmt::format("There is no sprite named \"{}\"", name));
  return {};
}

}  // namespace brawnik::ui
