/*
 * Builds the whole game scene under one root, in an order set by what each part reads. Services
 * come first, then the HUD, whose references are passed on to nearly everything after it.
 * BuildLifting yields the GameManager that paint mode, the versus part and the giants take.
 */
#include "scenes/game_scene.h"

#include "platform/runtime/runtime.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/sprite_library.h"
#include "scenes/boosts/boosts.h"
#include "scenes/boosts/offers.h"
#include "scenes/hud/hud.h"
#include "scenes/hud/map_markers.h"
#include "scenes/hud/tutorial.h"
#include "scenes/lifter/item_icons.h"
#include "scenes/lifter/lifting.h"
#include "scenes/paint/paint.h"
#include "scenes/paint/share_dialog.h"
#include "scenes/rivals/giants.h"
#include "scenes/rivals/versus.h"
#include "scenes/services/ads.h"
#include "scenes/services/services.h"
#include "scenes/services/sound.h"
#include "screens/services/atlas_manager.h"

namespace brawnik {

// Components are created in the order in which they are added here.
void BuildGameScene(SceneObject& root) {
  // What the game manager and the character read at once.
  BuildServices(root);
  RegisterItemIcons();
  root.AddChild("Atlases").Add<AtlasManager>().atlasses = {&Service<ui::SpriteLibrary>()};
  BuildSound(root);
  SDKManager& ads = BuildAds(root);
  const Hud hud = BuildHud(root);
  // The paint manager is made before the lifting part but connected to its mode only later, when
  // the game manager exists too.
  PaintManager& paint = BuildSkins(root);

  GameManager& game = BuildLifting(root);
  BuildMapMarkers(root, hud);
  BuildPaintMode(root, paint, game, hud);
  BuildShareDialog(root);
  BuildBoosts(root, hud);
  BuildOffers(hud);
  BuildVersus(root, hud, game);
  BuildGiants(root, hud, game);
  BuildTutorial(root, hud);
  // The ads were built before the HUD, so the two can only be connected here.
  ConnectAdBreakToHud(ads, hud);
}

}  // namespace brawnik
