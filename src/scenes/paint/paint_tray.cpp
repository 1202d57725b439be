/*
 * Builds the tray at the foot of paint mode, with three tabs over one shared space for colours,
 * brushes and tools. Colours and brushes come from item groups: every item gets a button with a
 * PaintItemUI, which knows the item by its id and holds the widgets for its locked and chosen
 * states. Tools and tabs are fixed buttons. The PaintManager receives the three category objects,
 * the tab components and the tool ticks, so switching category or tool is a matter of showing and
 * hiding what was built here.
 */
#include "scenes/paint/paint_tray.h"

#include "core/items/item_group.h"
#include "platform/ui/grid.h"
#include "platform/ui/stack.h"
#include "scenes/kit/widgets_panels.h"
#include "screens/paint/paint_buttons_ui.h"
#include "screens/paint/paint_item_ui.h"
#include "screens/paint/paint_items.h"

namespace brawnik {
namespace {

using namespace palette;
using namespace ui;

constexpr Vec2 kSwatchSize{82, 78}, kBrushSize{84, 130};

// A tick on the corner, for what is in use.
SceneObject& AddTick(Parent button) {
  Image& disc = kit::Box(button, "InUse", At(kTopRight, {-8, -6}, {38, 38}), kGreen);
  disc.outline = {kInk, 3};
  kit::Icon(disc, "Icon", Fill(4), "check");
  disc.Hide();
  return disc.Object();
}

PaintItemUI& AddItemButton(Parent parent, const Unlockable& item, Vec2 size, Color color,
                           const std::function<void(Button&)>& drawFace) {
  Button& button = kit::Button(parent, item.Id, Sized(size), color, "");
  button.greysOut = false;
  // Called at once and before the tick and the lock are added, so that both lie above the face. It
  // is not stored, so callers may capture their locals by reference.
  drawFace(button);
  PaintItemUI& itemUi = button.Object().Add<PaintItemUI>();
  itemUi.ItemID = item.Id;
  itemUi.button = button;
  itemUi.SellectedIcon = AddTick(button);

  // Gathers the ad mark, the count of ads left and the spinner under one object, so the locked
  // look goes on and off as a whole. It starts hidden, and PaintItemUI gets the handle.
  Widget& locked = Make(button, "Locked");
  Image& mark = kit::Box(locked, "AdMark", At(kTopRight, {-12, -10}, {40, 36}), kViolet, 12);
  mark.outline = {kInk, 3};
  kit::Icon(mark, "Icon", Fill(3), "ad");
  itemUi.RequiredAds = kit::Label(locked, "AdsLeft", Band(kBottom, 16, 28, 4), "", 21);
  itemUi.AdsLoading = kit::Spinner(locked, "AdsLoading", Sized({44, 44})).Object();
  itemUi.LockedIcon = locked.Object();
  locked.Hide();
  return itemUi;
}

SceneObject& BuildColors(Parent tray, PaintManager& manager, const ItemGroup& colors) {
  Grid& grid = Make<Grid>(tray, "Colors", At(kCenter, {0, 2}, {692, 0}), kSwatchSize, 14);
  for (const auto& item : colors.items) {
    const bool picker = item->Id == PaintColor::kPickerId;
    // The picker has no colour of its own to show, so its face is white. The cast is unchecked and
    // holds because the group was loaded as PaintColor items.
    const Color color = picker ? kWhite : static_cast<const PaintColor&>(*item).color;
    PaintItemUI& swatch = AddItemButton(grid, *item, kSwatchSize, color, [&](Button& button) {
      if (!item->IconSprite.empty()) kit::Icon(button, "Icon", Fill(6), item->IconSprite);
    });
    swatch.Object().Add<PaintColorItemUI>();
    // The picker's swatch gets this action as well as the one below, so it opens the panel and
    // also switches to painting.
    if (picker) swatch.SellectAction.Connect(manager, [&manager] { manager.OpenColorPicker(); });
    // Whoever picks a colour means to paint with it.
    swatch.SellectAction.Connect(manager, [&manager] { manager.ChangePaintMode(PaintManager::PaintMode::Paint); });
  }
  return grid.Object();
}

SceneObject& BuildBrushes(Parent tray, const ItemGroup& brushes) {
  Stack& row = Make<Stack>(tray, "Brushes", Fill(), Axis::Horizontal, 12);
  for (const auto& item : brushes.items) {
    // Draws the dot in proportion to the brush, up to 84 - 12 = 72 units so that it stays inside
    // the button. A BrushSize of 0.1 gives 28, and from 0.3 upwards the dots look alike. The cast
    // needs a group of PaintBrush items.
    const float side = std::min(static_cast<const PaintBrush&>(*item).BrushSize * 220 + 6, kBrushSize.x - 12);
    AddItemButton(row, *item, kBrushSize, kWhite,
                  [&](Button& button) { kit::Icon(button, "Icon", Sized(Vec2{side}), item->IconSprite).color = kInk; });
  }
  return row.Object();
}

SceneObject& BuildTools(Parent tray, PaintManager& manager) {
  Stack& row = Make<Stack>(tray, "Tools", Fill(), Axis::Horizontal, 44);
  const Placement place = Sized({140, 140});
  Button& brush = kit::SideButton(row, "PaintTool", place, kBlue, "paintbrush", "PAINT");
  Button& eraser = kit::SideButton(row, "Eraser", place, kBlue, "eraser", "ERASE");
  Button& clear = kit::SideButton(row, "ClearAll", place, kRed, "bin", "CLEAR");
  // Painting and erasing are modes, so each has a tick to show which is on. Clearing happens once
  // per click and gets none.
  manager.PaintButtonIndicator = AddTick(brush);
  manager.EraserButtonIndicator = AddTick(eraser);
  kit::OnClick(brush, manager, &PaintManager::ChangePaintMode, PaintManager::PaintMode::Paint);
  kit::OnClick(eraser, manager, &PaintManager::ChangePaintMode, PaintManager::PaintMode::Erase);
  kit::OnClick(clear, manager, &PaintManager::ClearAllPaints);
  return row.Object();
}

PaintButtonsUI& AddTab(Parent tabs, PaintManager& manager, const std::string& category, std::string label) {
  Button& button = kit::Button(tabs, category + "Tab", Sized({208, 62}), kGreen, "");
  button.bottomTint = kWhite;
  PaintButtonsUI& tab = button.Object().Add<PaintButtonsUI>();
  // The category's name is how the tab says what it stands for, so it must match what
  // PaintButtonsUI and the manager expect.
  tab.Category = category;
  tab.CategoryText = kit::Caption(button, "Label", Inset(58, 0, 10, 0), std::move(label), 30);
  tab.Icon = kit::Icon(button, "Icon", At(kLeft, {38, 0}, {42, 42}));
  tab.Background = button;
  // Keeps the colours the button was built with, so the tab can go back to them after it has been
  // recoloured.
  tab.GreenColor = button.color;
  tab.ShadowColor = button.shadow.color;
  kit::OnClick(button, tab, &PaintButtonsUI::OnClick);
  manager.CategoryButtons.push_back(tab);
  return tab;
}

}  // namespace

void BuildPaintTray(Parent canvas, PaintManager& manager, const ItemGroup& brushes, const ItemGroup& colors) {
  // It runs on under the ad banner.
  Image& panel = kit::Panel(canvas, "Tray", Band(kBottom, 146, 392, 8));
  // The panel reaches from 50 units below the canvas's foot to 342 above it. The content is
  // measured from the panel's top and so spans 96 to 296 above the foot, clear of the strip under
  // the banner.
  Widget& tray = Make(panel, "Content", Band(kTop, -146, 200));
  // The three categories fill the same space, so the manager has to keep two of them hidden while
  // one is open.
  manager.ColorsCategory = BuildColors(tray, manager, colors);
  manager.BrushesCategory = BuildBrushes(tray, brushes);
  manager.ToolsCategory = BuildTools(tray, manager);

  Stack& tabs = Make<Stack>(panel, "Tabs", Band(kTop, 4, 62), Axis::Horizontal, 14);
  // This tab gets no sprite. Its icon is made into a small outlined disc that the manager holds
  // and can colour, and it shrinks from 42 to 32 units to make room for the outline.
  manager.ColorIcon = AddTab(tabs, manager, "Colors", "COLORS").Icon;
  manager.ColorIcon->cornerRadius = Image::kRound;
  manager.ColorIcon->outline = {kInk, 3};
  manager.ColorIcon->SetSize({32, 32});
  AddTab(tabs, manager, "Brush", "BRUSH").Icon->sprite = "paintbrush";
  AddTab(tabs, manager, "Tools", "TOOLS").Icon->sprite = "eraser";
}

}  // namespace brawnik
