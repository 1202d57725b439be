#include "scenes/game_scene.h"

#include "platform/runtime/runtime.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/sprite_library.h"
#include "scenes/item_icons.h"
#include "scenes/lifting.h"
#include "scenes/paint.h"
#include "screens/services/atlas_manager.h"

namespace brawnik {

// Components are created in the order in which they are added here.
void BuildGameScene(SceneObject& root) {
  // What the game manager and the character read at once.
  RegisterItemIcons();
  root.AddChild("Atlases").Add<AtlasManager>().atlasses = {&Service<ui::SpriteLibrary>()};
  BuildSkins(root);

  BuildLifting(root);
}

}  // namespace brawnik
