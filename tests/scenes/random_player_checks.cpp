/*
 * Checks the game's state for the random player and finds its way back to play. ReturnToPlay calls
 * LeaveScreen until the screen has been clear five times running, then requires idle play and has
 * CheckTapsLift tap for a lift. LeaveScreen runs CheckState before it presses a button, so the
 * screens passed on the way out are checked too and noted in screensSeen_. OutlastBoosts repeats
 * ReturnToPlay until no boost is left, and Reopen compares the player's belongings before and
 * after the game is closed. Time limits are in game time, not real time.
 */
#include <algorithm>
#include <cmath>

#include <fmt/ranges.h>

#include "core/items/item_kinds.h"
#include "core/items/map.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene.h"
#include "platform/storage/store.h"
#include "platform/ui/button.h"
#include "random_player.h"
#include "rivals/powerups/powerup_manager.h"
#include "screens/hub/ui_manager.h"
#include "support/playtest/ads.h"

namespace brawnik {
namespace {

// The offline screen gives up the slot with its buttons, a moment before it goes.
constexpr std::string_view kSlotPopups[] = {"CollectOffline", "ObjectSkip", "PowerupOffer", "GiftScreen"};
// These count as seen, but CheckState does not hold them to the rule of one popup at a time.
constexpr std::string_view kOtherScreens[] = {
    "CharacterCreator", "ShopPage",     "UpgradesPage",   "SettingsMenu",     "PrivacyView", "RateUI",
    "StoreReview",      "MiniPopup",    "MultipliedSell", "ActivePowerup",    "RewardedAd",  "AdBreakMarker",
    "MatchScreen",      "BattleScreen", "WinScreen",      "LoseScreen",       "PaintCanvas", "PickerPanel",
    "SkinsPage",        "SharePanel",   "ShareSheet",     "DontForgetToSave", "SkinSaved"};

// Longer than any battle or delay that the remote configuration may set.
constexpr double kPatienceSeconds = 700;

// The check for finite is needed beside the comparison, because infinity is also >= 0; NaN fails
// both.
bool IsAmount(double amount) { return std::isfinite(amount) && amount >= 0; }
bool IsFinite(Vec3 point) { return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z); }

// In a battle and in paint mode the muscle on show is not the player's own.
std::string Belongings() {
  // One line of text, so that Reopen can compare it with == and show both states when they differ.
  GameManager& game = Playtest::Game();
  std::string text = fmt::format("money {}, muscle {}", game.TotalCurrency(),
                                 game.inIdle ? Playtest::Player().Muscle() : Store::GetFloat("MuscleF"));
  for (const CharacterUpgrade& upgrade : Playtest::Player().upgrades)
    text += fmt::format(", {} {}", upgrade.UpgradeName, upgrade.UpgradeLevel);
  // A group goes in as the number of its unlocked items, such as "Hats 3".
  for (const char* name : {"LiftObjects", "Hats", "Brush", "Color"}) {
    const ItemGroup& group = *game.GetItemGroup(name);
    text += fmt::format(", {} {}", name, std::ranges::count_if(group.items, &Unlockable::Unlocked));
  }
  return text;
}

}  // namespace

std::set<std::string> RandomPlayer::AllScreens() {
  std::set<std::string> screens(std::begin(kOtherScreens), std::end(kOtherScreens));
  for (const std::string_view popup : kSlotPopups) screens.emplace(popup);
  return screens;
}

void RandomPlayer::CheckState() {
  const GameManager& game = Playtest::Game();
  const CharacterController& player = Playtest::Player();
  Require(IsAmount(game.TotalCurrency()) && IsAmount(player.Muscle()), "money and muscle are finite and not negative");
  // The projection reads the cost of each item, and IsAmount judges it.
  Require(std::ranges::all_of(game.CurrentMap->ItemGroup.items, IsAmount, &Unlockable::GetCost), "so are prices");
  Require(IsFinite(player.CharacterHeadTopPoint->Position()) && IsFinite(Camera::Main()->Object().Position()),
          "the lifter and the camera are somewhere");

  std::vector<std::string> popups;
  // The name is tested first, so that a widget is looked up just for the listed screens. One whose
  // widget is not displayed counts neither as seen nor as open.
  VisitVisible(Scene::Root(), [&](const SceneObject& object) {
    const bool takesSlot = std::ranges::count(kSlotPopups, object.name) > 0;
    if (!takesSlot && std::ranges::count(kOtherScreens, object.name) == 0) return;
    const auto* const widget = object.Get<ui::Widget>();
    if (!widget || !widget->IsDisplayed()) return;
    screensSeen_.insert(object.name);
    if (takesSlot) popups.push_back(object.name);
  });
  const std::string open = fmt::format(" (open: {})", fmt::join(popups, ", "));
  Require(popups.size() <= 1, "popups come one at a time" + open);
  Require(popups.empty() || game.inIdle, "no popup covers a battle or the paint studio" + open);
  // The reverse is not required: the slot may be held while no popup is on show yet.
  Require(popups.empty() || UIManager::instance->ShowingPopup(), "a popup holds the slot" + open);
}

// A boost offer holds the slot for a while before it shows itself.
bool RandomPlayer::IsScreenClear() const {
  return game_.CanPress("Sell") && !UIManager::instance->ShowingPopup() && !game_.IsDisplayed("ConsolePanel");
}

void RandomPlayer::ReturnToPlay() {
  Note("returns to play");
  // The count of clear looks falls back to 0 as soon as something covers the screen, so a late ad
  // starts the five over again.
  const double deadline = Clock::GameTime() + kPatienceSeconds;
  // An ad takes some frames to appear or to fail.
  for (int clearFrames = 0; clearFrames < 5; clearFrames = IsScreenClear() ? clearFrames + 1 : 0) {
    // A screen without a way out would keep the loop going for ever; this ends it with a failure.
    Require(Clock::GameTime() < deadline, "the player can get back to play");
    IsScreenClear() ? game_.Frames() : LeaveScreen();
  }

  // From here on nothing is open, so whatever the closed screens changed must have been put back:
  // no job still holds up interstitials, clicks are not blocked and idle lifting runs.
  const GameManager& game = Playtest::Game();
  const auto& pauseList = SDKManager::instance->PauseInterstitialJobs;
  Require(pauseList.empty(), fmt::format("with all closed, the pause list is empty ({})", fmt::join(pauseList, ", ")));
  Require(game.inIdle && !game.inPaint && !game.blockClicks, "with all closed, the game is in idle play");
  Require(Playtest::Player().IdleClickEnabled, "with all closed, idle lifting is on");
  CheckTapsLift();
}

bool RandomPlayer::IsWayOut(std::string_view button) {
  // Names that none of the endings below would match.
  constexpr std::string_view kNames[] = {"Accept",      "Star5",   "CollectOffline", "DeclineGift",
                                         "LeaveBattle", "Collect", "GoHome",         "SkipAd"};
  // One leads back to the painting, and the other takes an ad.
  if (button == "DontForgetToSaveClose" || button == "SaveAndClose") return false;
  return button.ends_with("Close") || button.ends_with("NoThanks") || button.ends_with("Ok") ||
         std::ranges::count(kNames, button) > 0;
}

// With no button to leave by it taps, which is what starts a battle's clock.
void RandomPlayer::LeaveScreen() {
  // Comes before the press, while the screen to be judged is still up.
  CheckState();
  std::vector<ui::Button*> waysOut = PressableButtons();
  // What stays keeps its order, and the first is pressed.
  std::erase_if(waysOut, [](const ui::Button* button) { return !IsWayOut(button->Object().name); });
  if (!waysOut.empty()) {
    Note(waysOut.front()->Object().name);
    game_.Press(*waysOut.front());
  } else if (game_.IsDisplayed("BattleScreen")) {
    game_.Tap();
  }
  // Runs even when nothing was pressed, so that game time moves on and the caller's deadline can
  // be reached.
  game_.Run(0.4);
}

// A boost or very brisk idle lifting may leave no hand free for a tap, and a popup may come at any time.
void RandomPlayer::CheckTapsLift() {
  CharacterController& player = Playtest::Player();
  const double lastTap = player.LastClickTime;
  // Taken once at the start; a boost that ends during the loop does not make the check stricter.
  const bool handsBusy = !PowerupManager::instance->ActivePowerups().empty() || player.idleClickTime < 1;
  bool lifted = false;
  struct : Tracked {
  } listener;
  // With free hands a lift counts once LastClickTime has moved, so an idle lift before the first
  // tap proves nothing. The lambda refers to locals of this call; the listener is declared after
  // `lifted` and so is destroyed before it.
  player.OnBicep.Connect(listener, [&] { lifted = handsBusy || player.LastClickTime != lastTap; });
  // Also ends, without a failure, when something covers the screen.
  for (const double deadline = Clock::GameTime() + 20; !lifted && IsScreenClear(); game_.Tap()) {
    Require(Clock::GameTime() < deadline, "with all closed, taps lift");
  }
}

void RandomPlayer::OutlastBoosts() {
  const CharacterController& player = Playtest::Player();
  // The body runs at least once, so the checks below find the game back in idle play even if there
  // was no boost to begin with.
  do {
    game_.Run(5);
    ReturnToPlay();
  } while (player.FeverStarted || !PowerupManager::instance->ActivePowerups().empty());

  // A boost changes these values for a time; a difference here means that it did not put one back
  // when it ended.
  Require(player.ExtraTap == 0, "without a boost, a lift takes its usual time");
  Require(player.MuscleMultiplier == player.EarningUpgrade->Value(), "without a boost, a lift gives its usual muscle");
  Require(player.Hands[0].avaible && !player.Hands[1].avaible, "without a boost, one hand lifts");
  Require(player.HeldObject()->IsSellected(), "without a boost, the chosen object is lifted");
  Require(player.Muscle() == Store::GetFloat("MuscleF"), "in play, the muscle on show is the one that is stored");
}

void RandomPlayer::Reopen(bool crash, double secondsAway) {
  Note(crash ? "crashes" : "restarts");
  const std::string before = Belongings();
  // The time away matters just for a restart; after a crash it is ignored.
  crash ? game_.Crash() : game_.Restart(secondsAway);
  // Read anew from the game as it is after the return, so whatever was not stored in time shows up
  // as a difference.
  Require(Belongings() == before, fmt::format("nothing is lost (had {}; has {})", before, Belongings()));
}

}  // namespace brawnik
