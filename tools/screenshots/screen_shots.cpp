/*
 * Reaches the loading, character creation, settings, shop and upgrade screens, mostly by pressing
 * a list of widgets in order.
 */
#include "shot.h"

namespace brawnik {
namespace {

Scenario Shopper() { return ReturningPlayer().Undisturbed().AtLevel(7).WithMuscle(900).WithMoney(4200); }

// Presses the widgets in turn, and lets each screen settle.
auto Pressing(std::vector<std::string> widgets) {
  // The list is captured by copy because the script runs long after Pressing has returned. Running
  // time is 2 seconds plus 0.7 per widget: 5.5 for the five upgrade presses, and just 2 for the
  // empty list of the creator shot.
  return [widgets](Playtest& game) {
    game.Run(2);
    for (const std::string& widget : widgets) {
      game.Press(widget);
      game.Run(0.7);
    }
  };
}

Scenario Loading() {
  Scenario start = NewPlayer().WithRemote("tolvane_minimum_time_to_load_gamescene", "2.5");
  start.staysOnLoadingScreen = true;
  return start;
}

// 1.8 seconds falls inside the 2.5 second minimum loading time set in the scenario.
const Shot kLoading{"loading", {Loading(), [](Playtest& game) { game.Run(1.8); }}};
const Shot kCreator{"creator", {NewPlayer(), Pressing({})}};
const Shot kCreatorGirl{"creator_girl", {NewPlayer(), [](Playtest& game) {
                                           Pressing({"Girl", "Name"})(game);
                                           // Typing comes after the press on Name, which is last
                                           // in the list.
                                           game.Type("Zoë");
                                         }}};
const Shot kSettings{"settings", {Shopper().WithStored("Haptic", 0), Pressing({"Settings"})}};
const Shot kObjects{"shop_objects", {Shopper(), Pressing({"Shop"})}};
const Shot kHats{"shop_hats", {Shopper(), Pressing({"Shop", "HatsTab", "Cap Tile", "ShopBuy", "Beanie Tile"})}};
const Shot kUpgrades{
    "upgrades", {Shopper(), Pressing({"Upgrades", "Buy Lift Speed", "Buy Lift Speed", "Buy Earning", "Buy Earning"})}};

}  // namespace
}  // namespace brawnik
