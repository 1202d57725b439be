/*
 * Builds the shop page, its two tabs, the scrolled tiles, the box that describes the selected
 * item, and the button that opens the page. The Shop component on the page's background is the
 * hub: tabs and buttons call it, and it is handed the scroller, the description box and BuildTile
 * as the maker of its tiles. A click on a tile goes to its ShopItemUI, while buying and equipping
 * go through the description box. Faces and status strips that share a spot are built together
 * here and handed over as handles, for the components to show or hide.
 */
#include "scenes/pages/shop_screen.h"

#include "core/game/game_manager.h"
#include "core/shop/buy_button.h"
#include "core/shop/shop.h"
#include "core/shop/shop_item_description_box_ui.h"
#include "core/shop/shop_item_ui.h"
#include "core/shop/shop_open_close_button.h"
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

// A tile's box holds all that it draws, the lip below its face included, so that a row seen at the edge of the window
// shows nothing of the rows beyond it.
constexpr Vec2 kTileSize{210, 226};
constexpr float kTileSpacing = 12;
const Placement kFace = Inset(0, 4, 0, 12);
constexpr float kTileRadius = 28;

// The band between the tabs and the description, in whose middle the window on the tiles takes as many whole rows as
// fit. With the shop scrolled by whole rows, the rows at its edges are then never cut off, even at the list's ends.
class WholeRows : public Widget {
 public:
  // Must be set before the band is first arranged, since ArrangeChildren reads through it without
  // a check.
  Handle<Widget> window;

 private:
  void ArrangeChildren() override {
    const float step = kTileSize.y + kTileSpacing;
    // One row takes 226 + 12 = 238 units, and one more gap closes the list. A band of 1000 gives
    // floor(988 / 238) = 4 rows and a window of 4 * 238 + 12 = 964. A band too low for one row
    // still gets a window of 250, which then overhangs it.
    const float height = std::max(1.f, std::floor((Size().y - kTileSpacing) / step)) * step + kTileSpacing;
    // The same band size gives exactly the same float, so the plain comparison is enough to place
    // the window again just when its height changes.
    if (window->Size().y != height) window->Place(Band(kCenter, 0, height));
    Widget::ArrangeChildren();
  }
};

// Lights a tab's button while the shop shows its group.
class ShopTab : public Component {
 public:
  ShopTab(const Shop& shop, Button& button, std::string group)
      : shop_(shop), button_(button), group_(std::move(group)) {}

 private:
  // Asks the shop on every frame instead of reacting to the click, so the tab stays right however
  // the shown group was changed. It needs GameManager::instance to be set by the first frame.
  void OnFrame() override {
    const bool open = shop_.ShownGroup() == GameManager::instance->GetItemGroup(group_);
    kit::Recolor(button_, open ? kGold : Color::Hex(0x6F7BC8));
  }

  const Shop& shop_;
  Button& button_;
  std::string group_;
};

// The group's name does three jobs: it names the widget, is the argument of ChangePage, and is
// what ShopTab looks up to light the button. It must therefore match an item group's name exactly.
// x is the tab's centre, so 160 and 456 leave 296 - 272 = 24 units between two tabs.
void BuildTab(Shop& shop, float x, const std::string& group, std::string icon, std::string label) {
  Button& tab =
      kit::Button(shop, group + "Tab", At(kTopLeft, {x, -160}, {272, 76}), kGold, std::move(icon), std::move(label));
  kit::OnClick(tab, shop, &Shop::ChangePage, group);
  tab.Object().Add<ShopTab>(shop, tab, group);
  shop.Tabs.push_back(group);
}

// A capsule along the foot of a tile. Gives its text.
Text& BuildStatus(Parent face, std::string name, Color color, std::string icon, std::string text) {
  Image& strip = kit::Box(face, std::move(name), Band(kBottom, 29, 38, 14), color);
  // The icon is passed without a move because the next line still asks whether it is empty. With
  // an icon, which ends at 24 + 17 = 41, the text starts at 44; without one it starts at 12.
  if (!icon.empty()) kit::Icon(strip, "Icon", At(kLeft, {24, 0}, {34, 34}), icon);
  return kit::Label(strip, "Text", Inset(icon.empty() ? 12 : 44, 0, 12, 2), std::move(text), 25);
}

void BuildUnlockedFace(ShopItemUI& tile) {
  Image& face = kit::Panel(tile, "Unlocked", kFace, kWhite);
  face.cornerRadius = kTileRadius;
  face.shadow.color = Color::Hex(0xB9BEDC);
  tile.UnlockedPanel = face.Object();
  tile.Background = face;
  tile.IconImage = kit::Icon(face, "Icon", At(kTop, {0, -66}, {120, 120}));
  tile.itemName = kit::Caption(face, "Name", Band(kBottom, 66, 30, 10), "", 25);
  tile.itemName->format.wraps = false;
  tile.itemPrice = BuildStatus(face, "Price", kInk, "coin", "");
  tile.itemPrice->color = kGold;
  // BuildStatus gives the text, and the parent of that text is the strip. The tile keeps the
  // strip, so that hiding it takes the capsule and the icon along with the words. The four strips
  // lie on the same spot, so one at most can be read at a time.
  tile.Price = tile.itemPrice->Object().Parent();
  tile.Reward = BuildStatus(face, "Reward", kViolet, "ad", "WATCH").Object().Parent();
  tile.OwnedText = BuildStatus(face, "Owned", kBlue, "", "OWNED").Object().Parent();
  tile.SellectedText = BuildStatus(face, "Equipped", Color::Hex(0x35B52C), "check", "EQUIPPED").Object().Parent();
}

void BuildLockedFace(ShopItemUI& tile) {
  // The cover takes the tile's full height, lip included, and goes 4 units past either side. Its
  // corner radius grows by the same 4.
  Image& face = kit::Box(tile, "Locked", Inset(-4, 0, -4, 0), kInk.WithAlpha(0.4f), kTileRadius + 4);
  tile.LockedPanel = face.Object();
  tile.Silhouette = kit::Icon(face, "Silhouette", At(kTop, {0, -90}, {120, 120}));
  tile.Silhouette->color = {0.04f, 0.02f, 0.16f, 0.55f};
  kit::Icon(face, "Lock", At(kBottom, {0, 48}, {56, 56}), "lock");
}

ShopItemUI& BuildTile(SceneObject& parent) {
  Button& button = Make<Button>(parent, "Tile", Sized(kTileSize));
  button.greysOut = false;
  button.Hide();
  auto& tile = button.Object().Add<ShopItemUI>();
  tile.Button = button;
  tile.SellectedColor = Color::Hex(0xD2F9B4);
  // Built before the faces, so that it lies under them and shows as a rim. Against the face the
  // rim is 11 units at the sides and 7 + 4 = 11 at the top. It leaves the tile's box by 11 at
  // most, which stays inside the gap of 12 to the next tile.
  tile.Highlight = kit::Box(button, "Highlight", Inset(-11, -7, -11, -7), kGold, kTileRadius + 11).Object();
  BuildUnlockedFace(tile);
  BuildLockedFace(tile);
  kit::OnClick(button, tile, &ShopItemUI::SellectItem);
  return tile;
}

void BuildPurchaseButtons(ShopItemDescriptionBoxUI& box, Parent row) {
  Stack& offers = Make<Stack>(row, "NotBuyed", Fill(), Axis::Horizontal, 22);
  box.NotBuyed = offers.Object();
  box.BuyButton = kit::PriceButton(offers, "ShopBuy", Sized({224, 72}));
  box.BuyButton->OnClick.Connect(box, [&box] { box.Buy(false); });
  box.RewardedButton = BuildRewardedButton(offers, "ShopWatchAd", Sized({190, 72}), "FREE");
  box.RewardedButton->OnClick.Connect(box, [&box] { box.Buy(true); });
  // Passes a question instead of an item, because no item is selected while the page is being
  // built and the selection changes later.
  kit::CountWatchedAds(*box.RewardedButton, [&box] { return box.SellectedItem.Get(); });
}

ShopItemDescriptionBoxUI& BuildDescriptionBox(Parent page) {
  Image& card = kit::Panel(page, "DescriptionBox", At(kBottom, {0, 224}, {680, 216}));
  auto& box = card.Object().Add<ShopItemDescriptionBoxUI>();
  Image& well = kit::Box(card, "Well", At(kLeft, {108, 0}, {184, 184}), kSand, 24);
  kit::Rays(well, Fill(), kWhite);
  box.ItemIcon = kit::Icon(well, "DescribedIcon", Fill(6));

  Widget& side = Make(card, "Side", Inset(214, 12, 16, 16));
  box.itemName = kit::Caption(side, "DescribedName", Band(kTop, -28, 52), "", 42);
  box.itemDescription = kit::Caption(side, "Description", Band(kTop, -72, 36), "", 27, kSoftInk);

  // The offers, the equip button and the equipped sign share this row's space, and the box gets a
  // handle to each so that it can switch between them. The side is 680 - 214 - 16 = 450 wide, and
  // the two offers take 224 + 22 + 190 = 436.
  Widget& row = Make(side, "Actions", Band(kBottom, 48, 72));
  BuildPurchaseButtons(box, row);
  Button& equip = kit::Button(row, "Equip", Sized({260, 72}), kBlue, "check", "EQUIP");
  kit::OnClick(equip, box, &ShopItemDescriptionBoxUI::Equip);
  box.EquipButton = equip.Object();
  Image& equipped = kit::Box(row, "AlreadyEquipped", Sized({260, 60}), Color::Hex(0xD2F9B4));
  kit::Caption(equipped, "Text", Fill(), "EQUIPPED", 32, Color::Hex(0x2B9A24));
  box.AlreadyEquippedText = equipped.Object();
  return box;
}

}  // namespace

void BuildShop(const Hud& hud) {
  const kit::Page page = kit::MakePage(hud.pages, "ShopPage", kBlue, "shop");
  auto& shop = page.background.Object().Add<Shop>();
  hud.manager.Shop = shop;
  shop.Background = page.background;
  kit::OnClick(page.close, shop, &Shop::OpenCloseShop);
  BuildTab(shop, 160, "LiftObjects", "dumbbell", "OBJECTS");
  BuildTab(shop, 456, "Hats", "hat", "HATS");

  // The tabs end 160 + 38 = 198 units below the top, and the description box reaches 224 + 108 =
  // 332 above the bottom. Moving either of them means changing these insets too.
  auto& band = Make<WholeRows>(shop, "ShopTilesBand", Inset(0, 210, 0, 334));
  band.window = Make(band, "ShopTilesWindow", Fill());
  shop.ScrollRect = kit::ScrollGrid(*band.window, "ShopTiles", Fill(), kTileSize, kTileSpacing);
  shop.ScrollRect->barColor = kWhite.WithAlpha(0.6f);
  // The rules belong to the window and not to the scroller, so they stay put while the tiles move
  // and follow the window when WholeRows resizes it.
  kit::Box(*band.window, "UpperRule", Band(kTop, 2, kit::kOutlineWidth), kInk, 0);
  kit::Box(*band.window, "LowerRule", Band(kBottom, -2, kit::kOutlineWidth), kInk, 0);
  shop.ShopContainer = shop.ScrollRect->content->Object();
  shop.ItemUIReference = BuildTile;
  shop.DescriptionBox = BuildDescriptionBox(shop);

  Button& open = kit::SideButton(hud.pageButtons, "Shop", Sized(kit::kSideButtonSize), kBlue, "shop", "SHOP");
  // Takes the first place among the page buttons whatever was added before it; the upgrades button
  // asks for place 1 in the same way.
  open.Object().MoveAmongSiblings(0);
  open.Hide();
  open.Object().Add<ShopOpenCloseButton>();
  kit::OnClick(open, shop, &Shop::OpenCloseShop);
  hud.manager.ShopOpenCloseButton = open.Object();
}

}  // namespace brawnik
