/*
 * Creates the PaintManager and fills its SavedSkins from a JSON list, in the list's order, drawing
 * each picture at 768 as it goes; an entry must have both an id and a picture.
 */
#include "scenes/paint.h"

#include "platform/storage/assets.h"
#include "scenes/figure_kit.h"
#include "screens/paint/paint_manager.h"

namespace brawnik {
namespace {

struct SkinDesign {
  std::string id, picture;

  void MapJson(JsonMapper& json) {
    json.Required("id", id);
    json.Required("picture", picture);
  }
};

}  // namespace

PaintManager& BuildSkins(SceneObject& root) {
  PaintManager& manager = root.AddChild("Paint manager").Add<PaintManager>();
  for (const SkinDesign& skin : LoadAsset<std::vector<SkinDesign>>("character/skins.json")) {
    manager.SavedSkins.push_back(
        std::make_shared<Skin>(Skin{.Guid = skin.id, .isLocal = true, .SkinTexture = DrawSvgAsset(skin.picture, 768)}));
  }
  return manager;
}

}  // namespace brawnik
