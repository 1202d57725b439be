/*
 * Lays out every item of a group as a labelled contact sheet over the running game, and adds one
 * ordinary shot taken after eight seconds of tapping.
 */
#include "platform/runtime/runtime.h"
#include "platform/ui/grid.h"
#include "scenes/kit/widgets.h"
#include "shot.h"

namespace brawnik {
namespace {

// Covers the game with every icon of a group and its name, on a screen that is made large enough for them.
ShotRecipe Sheet(const char* group, glm::ivec2 screen, float cell) {
  // Runs after Sheet has returned, so it captures copies; `group` is just a pointer, and has to be
  // a string literal or something else that lasts.
  return {ReturningPlayer().Undisturbed(), [=](Playtest& game) {
            // Resized before the canvas is made, so that the grid fills the large sheet and not
            // the phone's screen.
            Service<Display>().Resize(screen.x, screen.y);
            ui::Canvas& canvas = ui::MakeCanvas(Scene::Root(), "Sheet", sort_order::kAds);
            kit::Box(canvas, "Paper", ui::Fill(), palette::kCream, 0);
            // Cells are a fifth taller than wide to make room for the name: 126 wide gives 151.2
            // high.
            ui::Grid& grid = ui::Make<ui::Grid>(canvas, "Items", ui::Fill(), Vec2{cell, cell * 1.2f}, 4.f);
            for (const auto& item : game.Game().GetItemGroup(group)->items) {
              ui::Widget& tile = ui::Make(grid, item->Id, ui::Sized(grid.cell));
              kit::Icon(tile, "Icon", ui::Inset(4, 4, 4, cell * 0.2f), item->IconSprite);
              kit::Caption(tile, "Name", ui::Band(ui::kBottom, cell * 0.1f, cell * 0.2f), item->Id, cell * 0.13f);
            }
            game.Frames(2);
          }};
}

const Shot kObjects{"all_objects", Sheet("LiftObjects", {2400, 1920}, 126)};
const Shot kHats{"all_hats", Sheet("Hats", {1100, 1280}, 255)};

const Shot kRibbon{
    "ribbon", {ReturningPlayer().Undisturbed().AtLevel(29).WithMuscle(5e6f), [](Playtest& game) { game.TapFor(8); }}};

}  // namespace
}  // namespace brawnik
