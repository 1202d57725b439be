/*
 * Resolves sprite names against the atlases: AtlasReference passes in the name its image holds and
 * stores the answer back in the image.
 */
#include "screens/services/atlas_manager.h"

#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_library.h"

namespace brawnik {

AtlasManager& AtlasManager::Instance() {
  if (!instance) instance = Scene::FindComponent<AtlasManager>();
  return *instance;
}

std::string AtlasManager::GetSprite(std::string sprite) const {
  constexpr std::string_view kCopyMark = "(Clone)";
  // Removes every mark, as copies of copies carry several: "Sword(Clone)(Clone)" becomes "Sword".
  for (std::size_t at; (at = sprite.find(kCopyMark)) != std::string::npos;) sprite.erase(at, kCopyMark.size());
  for (const ui::SpriteLibrary* atlas : atlasses) {
    if (atlas->Has(sprite)) return sprite;
  }
  return {};
}

void AtlasReference::OnCreate() {
  if (!image) image = Object().Get<ui::Image>();
  image->sprite = AtlasManager::Instance().GetSprite(image->sprite);
}

}  // namespace brawnik
