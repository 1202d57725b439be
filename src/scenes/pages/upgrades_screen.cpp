/*
 * Builds the upgrades page, with one row for each entry of kRows, and the button that opens it.
 * Each row is a panel with an Upgrade component, which is handed the widgets it has to fill or
 * switch: the level bar, the current and next values, the two ways to pay and the MAX sign. Texts
 * that depend on progress are left empty here. The page's component takes the clicks of both the
 * open and the close button, and the UIManager gets handles to the page and to the open button.
 */
#include "scenes/pages/upgrades_screen.h"

#include "core/shop/buy_button.h"
#include "core/upgrades/upgrade.h"
#include "core/upgrades/upgrades_open_button.h"
#include "core/upgrades/upgrades_page.h"
#include "rivals/offers/rewarded_button.h"
#include "scenes/hud/hud.h"
#include "scenes/kit/widgets_panels.h"
#include "scenes/kit/widgets_trade.h"
#include "scenes/services/ads.h"
#include "screens/hub/ui_manager.h"

namespace brawnik {
namespace {

using namespace palette;
using namespace ui;

// The upgrade's name is more than a caption: it becomes Upgrade::UpgradeName and part of the names
// of the row's widgets, so changing it changes those as well.
struct RowLook {
  const char* upgrade;
  const char* unit;
  Color color;
};

constexpr RowLook kRows[] = {
    {"Lift Speed", "Seconds for each lift", kBlue},
    {"Earning", "Muscle multiplier", kRed},
    {"Offline Income", "% of best muscle while away", Color::Hex(0x6F6BE0)},
};

void BuildEmblem(Upgrade& row, Color color) {
  Image& emblem = kit::Box(row, "Emblem", At(kTopLeft, {110, -108}, {172, 168}), color, 30);
  emblem.outline = {kInk, kit::kOutlineWidth};
  emblem.bottomTint = Mix(kWhite, color, 0.5f);
  kit::Icon(emblem, "Glow", Fill(), "glow").color.a = 0.6f;
  row.IconImage = kit::Icon(emblem, "Icon", Fill(20));
  // The bar has to exist before the next line, which builds the level text inside it. It reaches
  // 46 + 21 = 67 units above the row's foot, and the emblem ends 276 - 192 = 84 above it, which
  // leaves 17 between them.
  row.LevelBar = kit::ProgressBar(row, "Level", At(kBottomLeft, {110, 46}, {180, 42}), kGreen);
  row.LevelText = kit::Label(*row.LevelBar, "LevelText", Fill(), "", 24);
}

void BuildValues(Upgrade& row, Parent side) {
  const std::string& name = row.UpgradeName;
  Image& well = kit::Box(side, "Values", Band(kTop, -122, 56), kSand);
  row.UgradeValue = kit::Caption(well, name + " Value", At(kCenter, {-110, 0}, {150, 50}), "", 38);
  row.CurrentValueHolder = row.UgradeValue->Object();
  // A widget of no size that draws nothing and marks the middle of the well, while the current
  // value itself is built 110 units to the left.
  row.CurrentValueMaxHolder = Make(well, "Middle", Sized({})).Object();
  // Holds the arrow and the next value together, so that one handle hides both.
  Widget& next = Make(well, "Next");
  kit::Icon(next, "Arrow", Sized({44, 44}), "arrow_right");
  row.UpgradeValueNext =
      kit::Caption(next, name + " Next", At(kCenter, {110, 0}, {150, 50}), "", 38, Color::Hex(0x2B9A24));
  row.NextValueHolder = next.Object();
}

void BuildButtons(Upgrade& row, Parent side) {
  Stack& buttons = Make<Stack>(side, "Buttons", Band(kBottom, 44, 72), Axis::Horizontal, 22);
  row.BuyButton = kit::PriceButton(buttons, "Buy " + row.UpgradeName, Sized({214, 70}));
  row.BuyButton->OnClick.Connect(row, [&row] { row.UpgradeNow(false); });
  row.RewardedButton = BuildRewardedButton(buttons, "WatchAdFor " + row.UpgradeName, Sized({184, 70}), "FREE");
  row.RewardedButton->OnClick.Connect(row, [&row] { row.UpgradeNow(true); });

  // The side is 672 - 222 - 22 = 428 units wide and the two buttons take 214 + 22 + 184 = 420. The
  // sign therefore has room in place of the buttons, not beside them.
  Text& max = kit::Label(buttons, row.UpgradeName + " Max", Sized({260, 70}), "MAX", 54, kGold);
  for (const Vec2& end : {kLeft, kRight}) kit::Icon(max, "Star", At(end, {}, {54, 54}), "star");
  row.Max = max.Object();
}

void BuildRow(Parent rows, const RowLook& look) {
  auto& row = kit::Panel(rows, std::string(look.upgrade) + " Row", Sized({672, 276})).Object().Add<Upgrade>();
  // Must be set before BuildValues and BuildButtons, which make their widgets' names from it.
  row.UpgradeName = look.upgrade;
  BuildEmblem(row, look.color);
  Widget& side = Make(row, "Side", Inset(222, 12, 22, 16));
  row.UpgradeNameText = kit::Caption(side, "Name", Band(kTop, -28, 52), "", 42);
  kit::Caption(side, "Unit", Band(kTop, -70, 32), look.unit, 25, kSoftInk);
  BuildValues(row, side);
  BuildButtons(row, side);
}

void BuildOpenButton(const Hud& hud, UpgradesPage& page) {
  Button& button =
      kit::SideButton(hud.pageButtons, "Upgrades", Sized(kit::kSideButtonSize), kTeal, "upgrades", "UPGRADES");
  button.Object().MoveAmongSiblings(1);
  button.Hide();
  kit::OnClick(button, page, &UpgradesPage::OpenCloseUpgradesPage);
  auto& open = button.Object().Add<UpgradesOpenButton>();
  open.NotifierText = kit::Badge(button, "UpgradesBadge", At(kTopRight, {-6, -6}, {42, 42}), "");
  // The badge gives its text, whose parent is the disc behind it. The component needs both: the
  // text to write in and the whole badge to show or hide.
  open.Notifier = open.NotifierText->Object().Parent();
  hud.manager.UpgradesOpenButton = button.Object();
}

}  // namespace

void BuildUpgrades(const Hud& hud) {
  const kit::Page page = kit::MakePage(hud.pages, "UpgradesPage", kTeal, "upgrades");
  auto& upgrades = page.background.Object().Add<UpgradesPage>();
  hud.manager.UpgradesPage = upgrades;
  kit::OnClick(page.close, upgrades, &UpgradesPage::OpenCloseUpgradesPage);
  kit::Label(upgrades, "Title", Band(kTop, -162, 84, 110), "UPGRADES", 64);

  Stack& rows = Make<Stack>(upgrades, "Rows", Inset(0, 220, 0, 104), Axis::Vertical, 38);
  for (const RowLook& look : kRows) BuildRow(rows, look);
  BuildOpenButton(hud, upgrades);
}

}  // namespace brawnik
