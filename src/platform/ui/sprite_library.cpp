/*
 * Maps sprite names to functions that draw them at a given size, beginning with one per SVG asset;
 * the constructor only registers, so no file is decoded there.
 */
#include "platform/ui/sprite_library.h"

#include "platform/render/image_file.h"
#include "platform/runtime/log.h"
#include "platform/storage/assets.h"

namespace brawnik::ui {

SpriteLibrary::SpriteLibrary() {
  for (const std::string& file : ListAssets("sprites", ".svg")) {
    Register(
        std::filesystem::path(file).stem(), [file](int pixels) { return LoadSvgAsset(file, pixels, pixels); },
        Threads::Any);
  }
}

// Registering a name again replaces its maker.
void SpriteLibrary::Register(std::string name, Maker maker, Threads threads) {
  makers_[std::move(name)] = {std::move(maker), threads};
}

// An unknown name gives false.
bool SpriteLibrary::DrawsOnAnyThread(std::string_view name) const {
  const auto entry = makers_.find(name);
  return entry != makers_.end() && entry->second.threads == Threads::Any;
}

SpriteLibrary::Maker SpriteLibrary::MakerOf(std::string_view name) const {
  const auto entry = makers_.find(name);
  if (entry != makers_.end()) return entry->second.maker;
  Log::Notice(fmt::format("There is no sprite named \"{}\"", name));
  // Callers can thus invoke the result without checking it.
  return [](int) { return Texture{}; };
}

}  // namespace brawnik::ui
