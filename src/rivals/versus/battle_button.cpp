/*
 * Colours the battle button by whether the player's level has reached the remote threshold, and
 * runs a pulsing reminder once the lock bar is gone. OnFrame hides the bar, Remind waits for that,
 * and Call passes presses to Remind through the pressed flag.
 */
#include "rivals/versus/battle_button.h"

#include "core/game/game_manager.h"
#include "platform/animation/tween.h"
#include "services/sdk/remote_config.h"

namespace brawnik {
namespace {

constexpr double kReminderSeconds = 60;

}  // namespace

void BattleButton::OnFirstFrame() {
  // Shown before Remind starts, because Remind takes a hidden bar to mean that the button is
  // unlocked.
  LockBar->Show();
  lockedLevelUntil = RemoteConfig::GetInt("battle_unlock_level", 5);
  LockLevelText->text = "OBJ " + std::to_string(lockedLevelUntil);
  button->clicked.Connect(*this, [this] { Call(); });
  Start(Remind());
}

bool BattleButton::IsUnlocked() const { return GameManager::Level() >= lockedLevelUntil; }

void BattleButton::OnFrame() {
  button->color = IsUnlocked() ? defBackground : inactiveBackground;
  button->shadow.color = button->color.Shaded(0.7f);
  if (IsUnlocked()) LockBar->Hide();
}

void BattleButton::Call() { pressed |= IsUnlocked(); }

Routine BattleButton::Remind() {
  co_await Until([this] { return !LockBar->IsShown(); });
  while (true) {
    Indicatior->Hide();
    // Counted from the last showing, not from the press: shown at 100 and pressed at 130, it
    // returns just after 160.
    co_await Until([this] { return Clock::GameTime() - LastTimeIndicatorShown > kReminderSeconds; });
    LastTimeIndicatorShown = Clock::GameTime();
    Indicatior->Show();
    const Tween pulse = tween::ScaleBy(Object(), Vec3{0.05f}, 0.7f).BackAndForth();
    co_await Until([this] { return pressed; });
    pulse.Finish();
    pressed = false;
  }
}

}  // namespace brawnik
