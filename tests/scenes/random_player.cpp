/*
 * Drives the game with weighted random moves and checks its state after each of them. All choices
 * come from one seeded generator, so a seed repeats its run, and adding or dropping a single draw
 * changes all that follows. Moves go through the Playtest or straight to the touch input, and are
 * noted before they are carried out, so that the message of a failed rule ends with the move that
 * led to it. Buttons are looked up afresh in the visible scene whenever one is needed.
 */
#include "random_player.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/ranges.h>

#include "platform/device/touch_input.h"
#include "platform/scene/scene.h"
#include "platform/storage/number_text.h"
#include "platform/ui/button.h"
#include "support/playtest/ads.h"

namespace brawnik {

Scenario Crowded(Scenario scenario) {
  // insert leaves keys alone that are already there, so values that the scenario has set before
  // win over these. Values set afterwards replace them.
  scenario.remote.insert({{"interstialPerSecond", "4"},
                          {"ShowIntersitialAfterNewItem", "true"},
                          {"ShowIntersitialAfterSell", "true"},
                          {"AdBreakMode_Android", "true"},
                          {"ShowRewardedButtonsAfterLevel", "0"},
                          {"ShowBattleButtonAfter", "1"},
                          {"battle_unlock_level", "1"},
                          {"VersusMatchTime", "4"},
                          {"ShowPaintButtonAfter", "1"},
                          {"ShowMultipliedSellAfterLevel", "1"},
                          {"ShowMultipliedSellPercantage", "1"},
                          {"ShowMultipliedSellAfterDelay", "3"},
                          {"OfferSpawnCycleDelay", "4"},
                          {"DelayBetweenOfferLoops", "3"},
                          {"ShowPowerupOfferDelay", "3"},
                          {"NoThanksButtonDelay", "0.5"},
                          {"PowerupButtonReactiveTime", "2"},
                          {"MiniPopupDelay", "2"},
                          {"MiniPopupPause", "2"},
                          {"fever_start_level", "0"},
                          {"fever_threshold", "5"},
                          {"fever_per_click", "25"},
                          {"fever_delay", "3"},
                          {"free_fever_time", "4"},
                          {"live_ops_tool_enabled", "true"},
                          {"Garden_Data_V1", R"({
    "ObjectSkipOffers": [{"OfferNumber": 1, "ShowAfterItemUnlocked": 1, "Timer": 3},
                         {"OfferNumber": 2, "ShowAfterItemUnlocked": 4, "Timer": 3},
                         {"OfferNumber": 3, "ShowAfterItemUnlocked": 7, "Timer": 3},
                         {"OfferNumber": 4, "ShowAfterItemUnlocked": 41, "Timer": 3, "MoneyHalvedToNextObject": true}],
    "PowerupOffers": [{"PowerupName": "2X MUSCLE", "ShowAfterItemUnlocked": 1},
                      {"PowerupName": "AUTO TAP", "ShowAfterItemUnlocked": 2},
                      {"PowerupName": "TWO HANDS", "ShowAfterItemUnlocked": 2}]})"}});
  return scenario;
}

// Gives at least 1: a variable that is not set, is not a number, or is 0 or less leaves the tests
// at their usual length.
int Thoroughness() {
  const char* const text = std::getenv("BRAWNIK_THOROUGH");
  return std::max(ParseNumber<int>(text ? text : "").value_or(1), 1);
}

void RandomPlayer::Play(int moves) {
  while (moves-- > 0) {
    Move();
    CheckState();
  }
}

void RandomPlayer::Move() {
  // One roll from 0 to 99 is held against rising limits, so the gap between two limits is the
  // chance in percent: 58 for a press, 3 for a hold, 8 for a stroke. A roll of 70 passes 69 and
  // uses two fingers. The order of the lines matters, and a changed limit also changes the share
  // of the move after it.
  const int roll = dice_.Next(0, 100);
  if (roll < 58) return PressSomething();
  if (roll < 61) return HoldSomething();
  if (roll < 69) return Stroke();
  if (roll < 72) return UseTwoFingers();
  if (roll < 75) return UseKeyboard();
  if (roll < 77) return LookAway();
  if (roll < 80) return ChangeAdNetwork();
  if (roll < 91) {
    Note("taps");
    return game_.TapFor(dice_.Next(0.2f, 3.f), 8);
  }
  Note("waits");
  game_.Run(dice_.Next(0.2f, 4.f));
}

// Often with no time for the game to answer before the next move.
void RandomPlayer::PressSomething() {
  // Three times out of four a rewarded ad is watched to its reward. Otherwise the player presses
  // on while it is showing.
  if (AdNetwork().IsRewardedShowing() && !OneIn(4)) {
    Note("watches the ad");
    return game_.Run(AdNetwork().SecondsToReward() + dice_.Next(0.f, 0.2f));
  }
  if (const ui::Button* const button = ChooseButton()) game_.Press(*button);
  game_.Run(OneIn(3) ? 0 : dice_.Next(0.1f, 0.6f));
}

// For long enough that the screen may change under the finger.
void RandomPlayer::HoldSomething() {
  const ui::Button* const button = ChooseButton();
  // The point is fixed before the hold, so the finger stays put even if the button moves away.
  const Vec2 point = button ? button->ScreenRect().Center() : AnyPoint();
  Note("and holds");
  // Seconds become steps of the scenario's frame length: 2 s at 0.05 s a frame are 40 steps.
  game_.Drag(point, point, static_cast<int>(dice_.Next(0.5f, 3.f) / game_.scenario.frameSeconds));
}

// It scrolls, slides, turns the camera or paints. Half of the strokes begin on the character.
void RandomPlayer::Stroke() {
  Note("drags");
  const Vec2 from = OneIn(2) ? Service<Display>().Size() * Vec2{0.5f, dice_.Next(0.4f, 0.6f)} : AnyPoint();
  const Vec2 to = AnyPoint();
  game_.Drag(from, to, dice_.Next(0, 6));
}

void RandomPlayer::UseTwoFingers() {
  if (OneIn(2)) {
    Note("turns the wheel");
    return game_.Wheel(dice_.Next(-8.f, 8.f));
  }
  Note("with two fingers");
  TouchInput& input = Service<TouchInput>();
  // No frame runs until both fingers have pressed and released, so the game meets all of it at
  // once. The buttons are drawn separately and may be the same one.
  for (const int finger : {0, 1}) {
    const ui::Button* const button = ChooseButton();
    const Vec2 point = button ? button->ScreenRect().Center() : AnyPoint();
    input.FeedPress(point, finger);
    input.FeedRelease(point, finger);
  }
  game_.Frames(4);
}

void RandomPlayer::UseKeyboard() {
  // Texts that a name field or a save may stumble over: accents, a lone blank, quotes and braces
  // as in JSON, emoji, bytes that are not UTF-8, and too great a length.
  constexpr const char* kTexts[] = {"Zoë", " ", "\"}{\\", "筋肉💪", "\xff\xc3", "a name that is far too long to fit"};
  Note("types");
  if (game_.CanPress("CharacterCreator/Name")) game_.Press("CharacterCreator/Name");
  game_.Type(kTexts[dice_.Next(0, std::ssize(kTexts))]);
  const int lastKey = static_cast<int>(Keystroke::Key::Escape);
  // The upper end of a draw is left out, hence the 1 added to reach Escape itself. The value 0 is
  // never drawn.
  Service<TouchInput>().FeedKey(static_cast<Keystroke::Key>(dice_.Next(1, lastKey + 1)));
  game_.Frames();
}

void RandomPlayer::LookAway() {
  Note("looks away");
  Runtime& runtime = game_.GetRuntime();
  runtime.SetFocused(false);
  runtime.SetPaused(OneIn(2));
  // The time away, up to ten minutes, passes as very long frames. The usual length must come back
  // afterwards, or the later moves would run at this pace and a hold would shrink to hardly a
  // step.
  const double usualFrame = std::exchange(game_.scenario.frameSeconds, dice_.Next(1.f, 600.f));
  game_.Frames();
  game_.scenario.frameSeconds = usualFrame;
  runtime.SetPaused(false);
  runtime.SetFocused(true);
}

void RandomPlayer::ChangeAdNetwork() {
  const bool fails = OneIn(5), fills = !OneIn(5);
  Note(fmt::format("ads {} and {}", fills ? "fill" : "do not fill", fails ? "fail" : "play"));
  // Both settings last until this move comes up again. The lambda copies fills because it outlives
  // this call.
  AdNetwork().failsToShow = fails;
  AdNetwork().hasFill = [fills](const AdUnit&) { return fills; };
}

void RandomPlayer::Try(const std::vector<std::string>& buttons) {
  ReturnToPlay();
  for (const std::string& button : buttons) {
    // A moment more, for what is still sliding into its place.
    for (int waits = 0; waits < 8 && !game_.CanPress(button); ++waits) game_.Run(0.5);
    game_.Run(0.5);
    if (!game_.CanPress(button)) return;
    Note(button);
    game_.Press(button);
    // Gives an ad that the press calls up a moment to appear before its remaining time is read.
    game_.Run(0.3);
    game_.Run(AdNetwork().SecondsToReward());
    game_.Tap();
    CheckState();
  }
}

// Goes from parent to children, and a hidden child takes everything below it out of the walk. The
// object passed in is visited without asking whether it is shown.
void RandomPlayer::VisitVisible(const SceneObject& object, const std::function<void(const SceneObject&)>& visit) {
  visit(object);
  for (const auto& child : object.Children()) {
    if (child->IsShown()) VisitVisible(*child, visit);
  }
}

std::vector<ui::Button*> RandomPlayer::PressableButtons() const {
  std::vector<ui::Button*> buttons;
  VisitVisible(Scene::Root(), [&](const SceneObject& object) {
    auto* const button = object.Get<ui::Button>();
    if (button && Playtest::CanPress(*button)) buttons.push_back(button);
  });
  return buttons;
}

// The least tried of a few, and seldom a way out, so that the deeper screens get their turn.
ui::Button* RandomPlayer::ChooseButton() {
  std::vector<ui::Button*> buttons = PressableButtons();
  if (OneIn(2)) std::erase_if(buttons, [](const ui::Button* button) { return IsWayOut(button->Object().name); });
  // Also happens when ways out were the only buttons and have just been dropped, so callers must
  // expect null.
  if (buttons.empty()) return nullptr;
  ui::Button* chosen = nullptr;
  for (int draws = dice_.Next(1, 4); draws > 0; --draws) {
    ui::Button* const drawn = buttons[dice_.Next(0, std::ssize(buttons))];
    // Presses are counted by name, so buttons of the same name share a count, and a new name
    // starts at 0. With draws counted 5, 2 and 2 the second is kept, as a tie does not replace it.
    if (!chosen || presses_[drawn->Object().name] < presses_[chosen->Object().name]) chosen = drawn;
  }
  ++presses_[chosen->Object().name];
  Note(chosen->Object().name);
  return chosen;
}

Vec2 RandomPlayer::AnyPoint() {
  // Reaches a twentieth of the screen beyond each edge: on a width of 720, x runs from -36 to 756.
  return Service<Display>().Size() * Vec2{dice_.Next(-0.05f, 1.05f), dice_.Next(-0.05f, 1.05f)};
}

void RandomPlayer::Note(std::string move) {
  constexpr std::size_t kRememberedMoves = 25;
  // Drops the oldest move, so that the list stays at 25 and reads from old to new.
  if (moves_.size() == kRememberedMoves) moves_.erase(moves_.begin());
  moves_.push_back(std::move(move));
}

void RandomPlayer::Require(bool holds, const std::string& rule) const {
  if (holds) return;
  throw std::runtime_error(
      fmt::format("broken at {:.1f} s: {}\nafter: {}", Clock::GameTime(), rule, fmt::join(moves_, ", ")));
}

}  // namespace brawnik
