/*
 * Builds the HUD and fills the UIManager with the widgets it updates. BuildHud makes the canvases
 * and button columns first, gathers them in a Hud of references, and passes that to one builder
 * for each part and page. Widgets that others must give way to are registered with the Declutter,
 * as are the markers that give way themselves. The returned Hud lets later builders add to the
 * same canvases.
 */
#include "scenes/hud/hud.h"

#include "core/character/character.h"
#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "core/shop/shop_open_close_button.h"
#include "platform/animation/tween.h"
#include "scenes/hud/declutter.h"
#include "scenes/hud/hud_item_panels.h"
#include "scenes/kit/widgets_panels.h"
#include "scenes/pages/creator_screen.h"
#include "scenes/pages/settings_screen.h"
#include "scenes/pages/shop_screen.h"
#include "scenes/pages/upgrades_screen.h"
#include "screens/creator/username.h"
#include "screens/hub/ui_manager.h"

namespace brawnik {
namespace {

using namespace palette;
using namespace ui;
using Rank = Declutter::Rank;

constexpr Vec2 kHeightLineSize{346, 8.25f};

// The player's name hangs over the head, and the height lines sweep across it as the body grows. The character is
// made after the HUD, and made again when another is loaded.
class DeclutterPlayerName : public Component {
 public:
  // It lives on the Declutter's own object, so the reference it keeps lasts as long as it does.
  explicit DeclutterPlayerName(Declutter& declutter) : declutter_(declutter) {}

 private:
  void OnFrame() override {
    const Handle<Text> name = PlayerName();
    // This runs every frame but registers each name once. When another character is loaded its
    // name is a different Text, so it is added anew, and Declutter::Add drops the entry of the one
    // that is gone.
    if (!name || name == registered_) return;
    declutter_.Add(*name, Rank::Billboard);
    registered_ = name;
  }

  static Handle<Text> PlayerName() {
    // Until the character exists the result is an empty handle, and OnFrame simply tries again in
    // the next frame.
    if (!GameManager::instance || !GameManager::instance->playerCharacter) return {};
    const Handle<CharacterController>& player = GameManager::instance->playerCharacter->characterController;
    return player && player->UsernameHeader ? player->UsernameHeader->Text : Handle<Text>{};
  }

  Declutter& declutter_;
  Handle<Text> registered_;
};

void BuildPurse(const Hud& hud) {
  Canvas& purse = MakeCanvas(hud.idle, "Purse", sort_order::kPurse);
  // This widget shows nothing. It claims the whole strip of 100 units along the top, so markers
  // fade there even between the pills.
  hud.declutter.Add(Make(purse, "TopRow", Band(kTop, -50, 100)), Rank::Fixed);
  hud.manager.MuscleText = kit::Pill(purse, "Muscle", At(kTopRight, {-452, -58}, {256, 64}), "muscle");
  Text& money = kit::Pill(purse, "Money", At(kTopRight, {-148, -58}, {256, 64}), "coin");
  money.color = kGold;
  hud.manager.MoneyText = money;
  // Pill returns its text, so the icon is found through the text's parent. The lookup depends on
  // the child being named Icon.
  hud.manager.moneyIcon = money.Object().Parent()->Find("Icon")->Get<Image>();
}

void BuildFever(const Hud& hud) {
  // The glow pulses, so it is drawn in every frame; its gradient needs no more pixels than the 3D picture has.
  Canvas& edge = MakeCanvas(hud.idle, "FeverEdge", sort_order::kScreenEdge);
  edge.changesOften = true;
  edge.soft = true;
  Image& border = kit::Icon(edge, "FeverBorder", Fill(), "edge_glow");
  border.sliceCorner = 90;
  border.color = Color::Hex(0xFF6A1F, 0.95f);
  // The glow swings between an alpha of 0.95 and 0.5, with 0.25 s each way, so a full pulse takes
  // half a second.
  tween::FadeTo(border, 0.5f, 0.25f).Eased(Ease::InOutSine).BackAndForth();
  hud.manager.FeverScreenBorder = border;

  // The gauge is Fixed, like the purse, so markers make way for it.
  Widget& gauge = Make(hud.idle, "Fever", At(kTop, {10, -132}, {280, 44}));
  hud.manager.FeverText = gauge;
  hud.declutter.Add(gauge, Rank::Fixed);
  // The fill is made before the label and the flame, which therefore stay readable on top of it.
  hud.manager.FeverTextFill = kit::ProgressBar(gauge, "FeverGauge", Fill(), kOrange);
  kit::Label(gauge, "FeverLabel", Fill(), "FEVER", 30);
  kit::Icon(gauge, "Flame", At(kLeft, {4, 8}, {70, 70}), "flame");
}

// A dashed line across the head, with a tag at one end.
Text& BuildHeightLine(const Hud& hud, Widget& line, Vec2 end, Color color) {
  Image& dashes = kit::Icon(line, "Dashes", Fill(), "dashes");
  dashes.color = color;
  // The tag is 112 wide and its centre is 56 in from the end, so its outer edge is flush with that
  // of the line.
  Image& tag = kit::Box(line, "Tag", At(end, {end == kLeft ? 56 : -56, 0}, {112, 36}), kInk);
  // Only the tag is registered, so the dashes stay visible when it fades.
  hud.declutter.Add(tag, Rank::Height);
  return kit::Label(tag, line.Object().name + "Text", Inset(9, 0, 9, 2), "", 24, color);
}

void BuildHeightLines(const Hud& hud) {
  Widget& current = Make(hud.markers, "CurrentHeight", Sized(kHeightLineSize));
  hud.manager.CurrentScoreLine = current.Object();
  // The two tags sit at opposite ends, so they do not cover each other when both heights are
  // nearly the same.
  hud.manager.CurrentScoreText = BuildHeightLine(hud, current, kLeft, kWhite);

  Widget& best = Make(hud.markers, "BestHeight", Sized(kHeightLineSize));
  hud.manager.MaxScoreLine = best.Object();
  hud.manager.MaxScoreText = BuildHeightLine(hud, best, kRight, kGold);
  kit::Icon(*hud.manager.MaxScoreText, "Trophy", At(kTop, {0, 15}, {40, 40}), "trophy");
}

void BuildSellButton(const Hud& hud) {
  // The stack is packed towards its lower end, so Sell keeps its place when the multiplied sell
  // button appears beside it.
  Stack& holder =
      Make<Stack>(hud.idle, "SellButtons", At(kBottom, {0, 414}, {300, 260}), Axis::Vertical, 24, Align::End);
  Button& sell = kit::Button(holder, "Sell", Sized({240, 88}), kGold, "coin", "SELL");
  kit::LabelOf(sell).format.size = 48;
  kit::OnClick(sell, hud.manager, &UIManager::SellButton);
  hud.manager.SellButtonsHolder = holder;
  hud.manager.SellButtonUI = sell;
}

// It fills from the bottom, within reach of the thumb. Kept short, it leaves the lifted object and the giants in sight.
Stack& BuildSideColumn(Parent canvas, std::string name, Vec2 corner, float fromEdge = 62) {
  // The offset points inwards from either corner: 62 becomes +62 on the left and -62 on the right.
  // The column is 840 tall around a centre at 716, so its buttons start 296 units above the bottom
  // edge.
  const Vec2 offset{corner == kBottomLeft ? fromEdge : -fromEdge, 716};
  return Make<Stack>(canvas, std::move(name), At(corner, offset, {kit::kSideButtonSize.x, 840}), Axis::Vertical, 23,
                     Align::End);
}

void BuildBoostHolders(const Hud& hud) {
  // Both holders start empty and are stacks, so the buttons and indicators put into them line up
  // without positions of their own.
  hud.manager.PowerupButtonHolder = BuildSideColumn(hud.ingame, "PowerupButtons", kBottomRight).Object();
  hud.manager.ActivePowerupHolder =
      Make<Stack>(hud.ingame, "ActivePowerups", At(kTopRight, {-58, -332}, {84, 440}), Axis::Vertical, 22, Align::Start)
          .Object();
}

// A template for one gain, whose text is set by whoever makes it. It punches for 0.3 s, holds
// until 0.7 s and is fully faded after 1 s.
Text& BuildGainPop(SceneObject& parent) {
  Text& gain = kit::Label(parent, "MuscleGainPop", Sized({360, 70}), "", 54, Color::Hex(0xFFF27A));
  tween::Punch(gain.Object(), 0.3f, 0.3f, 1, 0);
  tween::FadeTo(gain, 0, 0.3f).Delayed(0.7f);
  return gain;
}

void BuildEffects(const Hud& hud) {
  Canvas& effects = MakeCanvas(hud.ingame, "Effects", sort_order::kEffects);
  // Gains rise and fade in every frame of tapping.
  effects.changesOften = true;
  hud.manager.EffectsHolder = effects.Object();
  hud.manager.MuscleGainPop = BuildGainPop;
  hud.manager.MoneyRef = [](SceneObject& parent) -> SceneObject& {
    return kit::Icon(parent, "Coin", Sized({64, 64}), "coin").Object();
  };
  hud.manager.RibbonHolder = Make(hud.markers, "GiftMarkers").Object();
}

}  // namespace

Hud BuildHud(SceneObject& root) {
  auto& manager = root.AddChild("UIManager").Add<UIManager>();
  Canvas& ingame = MakeCanvas(root, "IngameCanvas", sort_order::kHud);
  // The idle canvas and all that it holds hang under this one, so none of it shows until the
  // canvas is enabled. The popups have a canvas of their own under the root.
  ingame.SetEnabled(false);
  Canvas& idle = MakeCanvas(ingame, "IdleCanvas", sort_order::kHud);
  manager.IngameCanvas = ingame;
  manager.IdleCanvas = idle;

  // At 176 from the edge this column stands 114 units further in than the page buttons, so the two
  // run side by side.
  Stack& modeButtons = BuildSideColumn(idle, "ModeButtons", kBottomLeft, 176);
  Stack& pageButtons = BuildSideColumn(idle, "PageButtons", kBottomLeft);
  Button& paint = kit::SideButton(modeButtons, "Paint", Sized(kit::kSideButtonSize), kPink, "paint", "PAINT");
  paint.Object().Add<ShopOpenCloseButton>();
  // The button stays hidden until something shows it through PaintButton.
  paint.Hide();
  manager.PaintButton = paint.Object();

  // The braces are evaluated from left to right, so the canvases are made in this order. The Hud
  // holds references into the scene, so returning it by value still leads to the same objects.
  const Hud hud{manager,
                ingame,
                idle,
                MakeCanvas(idle, "Markers", sort_order::kMarkers),
                MakeCanvas(idle, "Pages", sort_order::kPages),
                MakeCanvas(root, "Popups", sort_order::kPopups),
                pageButtons,
                modeButtons,
                paint,
                root.AddChild("Declutter").Add<Declutter>()};
  // The markers follow the moving camera.
  hud.markers.changesOften = true;
  // This has to wait for the Declutter, which is made as the last part of the Hud.
  hud.declutter.Object().Add<DeclutterPlayerName>(hud.declutter);
  BuildPurse(hud);
  BuildHeightLines(hud);
  BuildFever(hud);
  BuildItemPanels(hud);
  BuildSellButton(hud);
  BuildBoostHolders(hud);
  // BuildEffects sets the EffectsHolder under which boost signs appear, so it must have run before
  // a boost is activated.
  BuildEffects(hud);
  BuildShop(hud);
  BuildUpgrades(hud);
  BuildSettings(hud);
  BuildCreator(root, manager);
  return hud;
}

}  // namespace brawnik
