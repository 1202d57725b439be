#include "scenes/rivals/giants.h"

#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "core/markers/ribbon.h"
#include "platform/animation/tween.h"
#include "platform/scene/camera.h"
#include "platform/storage/assets.h"
#include "rivals/giants/giant_manager.h"
#include "rivals/gifts/gift_box_manager.h"
#include "scenes/hud.h"
#include "scenes/rivals/gift_screen.h"
#include "scenes/widgets.h"
#include "scenes/world.h"
#include "screens/creator/username.h"
#include "screens/hub/ui_manager.h"
#include "screens/services/atlas_manager.h"

namespace brawnik {
namespace {

struct GiantDesign {
  GiantAIData data;
  Vec2 at;  // x and z

  void MapJson(JsonMapper& json) {
    data.MapJson(json);
    json.Required("giantID", data.giantID);
    json.Required("flag", data.countryFlagSprite);
    json.Required("skin", data.skinId);
    json.Required("at", at);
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

// Labels are drawn over the 3D picture, so a giant's must step aside by itself when the player stands in front of it.
class FadesBehindPlayer : public Component {
  void OnLateFrame() override {
    const CharacterController& player = GameManager::Player();
    const Camera& camera = *Camera::Main();
    const Vec3 feet = camera.WorldToScreen(player.Object().Position());
    const Vec3 head = camera.WorldToScreen(player.CharacterHeadTopPoint->Position());
    const Vec3 label = camera.WorldToScreen(Object().Position());
    const float halfWidth = (head.y - feet.y) * (player.LocalRadius + 1) / 7.5f;
    const bool covered = label.z > head.z && label.y < head.y && std::abs(label.x - head.x) < halfWidth;
    float& opacity = Object().Get<ui::Widget>()->opacity;
    opacity = Clamp01(opacity + (covered ? -4 : 4) * Clock::FrameTime());
  }
};

// Beside the head, so that it covers neither the face nor the name.
Ribbon& BuildGiftMarker(SceneObject& parent) {
  ui::Widget& marker = ui::Make(parent, "GiftMarker", ui::Sized({0, 0}));
  marker.Hide();
  ui::Image& gift = kit::Icon(marker, "Gift", ui::At(ui::kCenter, {-140, 26}, {72, 72}), "gift");
  gift.Object().Add<AtlasReference>();
  tween::ScaleBy(gift.Object(), Vec3{0.12f}, 0.6f).Eased(Ease::InOutSine).BackAndForth();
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
  manager.giantPrefab = [lifter = game.CharacterPrefab](SceneObject& parent) -> CharacterController& {
    CharacterController& giant = lifter.Make(parent);
    giant.UsernameHeader->Text->Object().Parent()->Add<FadesBehindPlayer>();
    return giant;
  };
  manager.m_FakeUserNames = ReadAsset("data/player_names.txt");
  manager.m_GiantSpeechArray = design.speech;
  manager.m_CountryFlagList = design.flags;
  manager.m_GiantNameText = BuildGiftScreen(root, hud);
  for (const GiantDesign& giant : design.giants) {
    SceneObject& point = giants.AddChild("Giant point");
    point.SetLocalPosition({giant.at.x, GroundHeight(giant.at.x, giant.at.y), giant.at.y});
    point.SetLocalAngles({0, giant.at.x > 0 ? -14 : 14, 0});
    point.Add<GiantPoint>(manager.m_AllGiantData.allGiantDataArray.size());
    manager.m_AllGiantData.allGiantDataArray.push_back(giant.data);
  }

  root.AddChild("Gifts").Add<GiftBoxManager>().giftBoxesData = design.gifts;
  hud.manager.RibbonRef = BuildGiftMarker;
}

}  // namespace brawnik
