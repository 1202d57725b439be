/*
 * Loads the giants and gifts from JSON and sets up the managers that run them. BuildGiants gives
 * GiantManager a factory for giants, the name, speech and flag lists, and one GiantPoint with its
 * data for each design. The factory and the points both go by a giant's index in the design list,
 * so the order of that list has to be kept throughout. The HUD's manager gets a factory for gift
 * markers in the same way.
 */
#include "scenes/rivals/giants.h"

#include <algorithm>

#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "core/markers/ribbon.h"
#include "platform/animation/tween.h"
#include "platform/storage/assets.h"
#include "rivals/giants/giant_manager.h"
#include "rivals/gifts/gift_box_manager.h"
#include "scenes/hud/declutter.h"
#include "scenes/hud/hud.h"
#include "scenes/kit/widgets.h"
#include "scenes/rivals/giant_plate.h"
#include "scenes/rivals/gift_screen.h"
#include "scenes/world/world.h"
#include "screens/hub/ui_manager.h"
#include "screens/services/atlas_manager.h"

namespace brawnik {
namespace {

struct GiantDesign {
  GiantAIData data;
  Vec2 at;                  // x and z
  bool leftHanded = false;  // keeps what a giant on the right holds out of the middle

  void MapJson(JsonMapper& json) {
    data.MapJson(json);
    json.Required("giantID", data.giantID);
    json.Required("flag", data.countryFlagSprite);
    json.Required("skin", data.skinId);
    json.Required("at", at);
    json("leftHanded", leftHanded);
    // Comes after the mapping, so that the last value starts out equal to the start value.
    data.lastMuscleValue = data.startMuscle;
  }
};

struct GiantsDesign {
  std::vector<GiantDesign> giants;
  std::vector<std::string> flags, speech;
  GiftBoxManager::GiftBoxesData gifts;

  void MapJson(JsonMapper& json) {
    json.Required("giants", giants);
    json.Required("flags", flags);
    json.Required("speech", speech);
    gifts.MapJson(json);
  }
};

// Beside the head, so that it covers neither the face nor the name.
Ribbon& BuildGiftMarker(SceneObject& parent, Declutter& declutter) {
  // The marker has no size; the icon is what takes up room, and so it is the icon that goes to the
  // declutter.
  ui::Widget& marker = ui::Make(parent, "GiftMarker", ui::Sized({0, 0}));
  marker.Hide();
  ui::Image& gift = kit::Icon(marker, "Gift", ui::At(ui::kCenter, {-132, 0}, {56, 56}), "gift");
  gift.Object().Add<AtlasReference>();
  // Swells by 0.12 in 0.6 seconds and shrinks back, over and over.
  tween::ScaleBy(gift.Object(), Vec3{0.12f}, 0.6f).Eased(Ease::InOutSine).BackAndForth();
  declutter.Add(gift, Declutter::Rank::Gift);
  Ribbon& ribbon = marker.Object().Add<Ribbon>();
  ribbon.GiftBox = gift;
  return ribbon;
}

}  // namespace

void BuildGiants(SceneObject& root, const Hud& hud, const GameManager& game) {
  const auto design = LoadAsset<GiantsDesign>("data/giants.json");

  // They belong to the scenery, and leave with it in paint mode.
  SceneObject& giants = root.Find("Environment")->AddChild("Giants");
  GiantManager& manager = giants.Add<GiantManager>();
  // The factory runs after this function has returned, so it keeps its own copies of the prefab,
  // the HUD struct and the designs. The manager can be held by reference because it owns the
  // factory.
  manager.giantPrefab = [lifter = game.CharacterPrefab, hud, &manager,
                         designs = design.giants](SceneObject& parent) -> CharacterController& {
    CharacterController& giant = lifter.Make(parent);
    // The number of giants already listed is the index of the one being made. This holds only
    // while the manager lists each giant after making it and in the order of the designs. One
    // giant more than there are designs makes at() throw.
    if (designs.at(manager.allGiantCharacterControllerList.size()).leftHanded) {
      // Swaps the hands' order, and RestoreHands then puts the change into effect.
      std::ranges::reverse(giant.Hands);
      giant.RestoreHands();
    }
    BuildGiantPlate(giant, hud);
    return giant;
  };
  manager.m_FakeUserNames = ReadAsset("data/player_names.txt");
  manager.m_GiantSpeechArray = design.speech;
  manager.m_CountryFlagList = design.flags;
  manager.m_GiantNameText = BuildGiftScreen(root, hud);
  for (const GiantDesign& giant : design.giants) {
    SceneObject& point = giants.AddChild("Giant point");
    // The design's second coordinate is z; the height comes from the ground at that spot.
    point.SetLocalPosition({giant.at.x, GroundHeight(giant.at.x, giant.at.y), giant.at.y});
    // Giants on either side are turned 14 degrees in opposite directions; one at x = 0 gets +14.
    point.SetLocalAngles({0, giant.at.x > 0 ? -14 : 14, 0});
    // The size before push_back is the index of the data added next: 0 for the first point, 1 for
    // the second. Adding the data first would shift each point to the wrong entry.
    point.Add<GiantPoint>(manager.m_AllGiantData.allGiantDataArray.size());
    manager.m_AllGiantData.allGiantDataArray.push_back(giant.data);
  }

  root.AddChild("Gifts").Add<GiftBoxManager>().giftBoxesData = design.gifts;
  // Holds the declutter itself rather than the hud argument, as the factory is called later.
  hud.manager.RibbonRef = [&declutter = hud.declutter](SceneObject& parent) -> Ribbon& {
    return BuildGiftMarker(parent, declutter);
  };
}

}  // namespace brawnik
