/*
 * Turns catalogue entries into running boosts and looks after their side buttons. Startup reads
 * the remote values, restores progress and then starts the offer routines and makes the buttons.
 * ActivatePowerup copies an entry's original under the player, lists it in running_ and gives it
 * an indicator; a boost that ends takes itself off the list through Unlist. A hidden button comes
 * back through ReactiveButton.
 */
#include "rivals/powerups/powerup_manager.h"

#include <algorithm>

#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "platform/scene/single_instance.h"
#include "platform/storage/records.h"
#include "rivals/powerups/active_powerup_identicator.h"
#include "rivals/powerups/powerup.h"
#include "rivals/powerups/powerup_button.h"
#include "screens/hub/ui_manager.h"
#include "services/sdk/live_ops_offer_manager.h"
#include "services/sdk/remote_config.h"

namespace brawnik {
namespace {

constexpr const char* kProgressKey = "Powerups";

struct PowerupsRemote {
  std::vector<PowerupEntry> powerups;

  void MapJson(JsonMapper& json) { json("powerups", powerups); }
};

}  // namespace

void PowerupManager::OnCreate() { BecomeInstance(instance, *this); }

void PowerupManager::OnFirstFrame() {
  buttonRefreshTimer = RemoteConfig::GetFloat("PowerupButtonReactiveTime", 45);
  OfferSpawnCycleDelay = RemoteConfig::GetInt("OfferSpawnCycleDelay", 60);
  DelayBetweenOfferLoops = RemoteConfig::GetInt("DelayBetweenOfferLoops", 120);
  ShowAllPowerupButtonsStartup = RemoteConfig::GetBool("ShowAllPowerupButtonsStartup", false);
  StartupPowerupButtonAfterLevel = RemoteConfig::GetInt("StartupPowerupButtonAfterLevel", 3);
  // Has to come before CreatePowerupButtons, which reads the restored popupShowed to decide which
  // entries get a button.
  RestoreProgress();
  Start(WaitForOfferPopups());
  Start(OfferPopupSpawnCycle());
  CreatePowerupButtons();
  LiveOpsOfferManager::GetInstance();
}

// Only the usage counts and popupShowed are taken from the save, so names, texts and durations
// stay those of the catalogue. Saved entries whose name is no longer in it are skipped.
void PowerupManager::RestoreProgress() {
  PowerupsRemote stored;
  LoadRecord(kProgressKey, stored);
  for (const PowerupEntry& saved : stored.powerups) {
    const PowerupEntry entry = FindPowerup(saved->powerupName);
    if (!entry) continue;
    entry->usedAmount = saved->usedAmount;
    entry->freeUsedAmount = saved->freeUsedAmount;
    entry->popupShowed = saved->popupShowed;
  }
}

void PowerupManager::SavePowerups() const { SaveRecord(kProgressKey, PowerupsRemote{Powerups}); }

PowerupEntry PowerupManager::FindPowerup(std::string_view powerupName) const {
  // The first match wins, so names have to be unique for progress to reach the right entry.
  const auto found = std::ranges::find(Powerups, powerupName, &PowerupClass::powerupName);
  return found == Powerups.end() ? nullptr : *found;
}

std::vector<PowerupEntry> PowerupManager::ActivePowerups() const {
  std::vector<PowerupEntry> entries;
  for (const Handle<Powerup>& boost : running_) entries.push_back(boost->connectedClass);
  return entries;
}

bool PowerupManager::IsRunning(const Powerup& original) const {
  // Compares originals, not entries, so a boost started from a made-up entry counts as well.
  return std::ranges::any_of(running_,
                             [&](const auto& boost) { return boost->connectedClass->powerup.Get() == &original; });
}

Powerup& PowerupManager::ActivatePowerup(PowerupEntry powerup) {
  Powerup& boost = powerup->powerup->copies.Make(GameManager::Player().Object());
  // Listed before Init because a one-shot boost ends inside it and calls Unlist; listed
  // afterwards, it would stay in running_ for good.
  running_.push_back(boost);
  boost.Init(powerup);
  powerup->workingPowerup = boost;

  const UIManager& hub = *UIManager::instance;
  ActivePowerupIdenticator& indicator = hub.ActivePowerupIdenticatorRef.Make(*hub.ActivePowerupHolder);
  // Set before the indicator is shown, as its OnShown takes the icon and colour from the boost. A
  // one-shot boost is already over here, so its indicator removes itself on its next frame.
  indicator.connectedPowerup = boost;
  boost.indicator = indicator.Object();
  indicator.Object().Show();

  // Only a catalogue entry has a button to hide; a made-up one finds none.
  if (PowerupButton* const button = ButtonOf(powerup)) button->Object().Hide();
  OnActivated(*powerup);
  return boost;
}

void PowerupManager::RemoveAllPowerups() {
  // Setting Timer to 0 leaves the ending to the boost's own next frame. Calling End here would
  // reach Unlist and change running_ while erase_if is still walking it. The boosts leave the list
  // at once, so their later Unlist finds nothing to remove.
  std::erase_if(running_, [](const Handle<Powerup>& boost) {
    if (!boost->pause) boost->Timer = 0;
    return !boost->pause;
  });
}

void PowerupManager::Unlist(const Powerup& boost) {
  std::erase_if(running_, [&](const Handle<Powerup>& listed) { return listed.Get() == &boost; });
}

PowerupButton* PowerupManager::ButtonOf(const PowerupEntry& powerup) const {
  // Matches the shared pointer itself, so two entries with the same name remain distinct.
  const auto found = std::ranges::find(PowerupButtons, powerup, &PowerupButton::ConnectedPowerup);
  return found == PowerupButtons.end() ? nullptr : found->Get();
}

// Either every entry gets its button once the player reaches the startup level, or only those
// whose popup has been shown get one now.
void PowerupManager::CreatePowerupButtons() {
  if (ShowAllPowerupButtonsStartup) {
    Start(WaitforStartup());
    return;
  }
  for (const PowerupEntry& entry : Powerups) {
    if (entry->popupShowed) AddPowerupButton(entry);
  }
}

Routine PowerupManager::WaitforStartup() {
  co_await Until([this] { return GameManager::instance && GameManager::Level() >= StartupPowerupButtonAfterLevel; });
  for (const PowerupEntry& entry : Powerups) AddPowerupButton(entry);
}

void PowerupManager::AddPowerupButton(const PowerupEntry& powerup) {
  // An entry keeps its one button, so adding it again merely shows the existing one.
  PowerupButton* button = ButtonOf(powerup);
  if (!button) {
    button = &UIManager::instance->PowerupButtonPrefab.Make(*UIManager::instance->PowerupButtonHolder);
    button->Object().name = powerup->powerupName;
    button->ConnectedPowerup = powerup;
    PowerupButtons.push_back(button);
  }
  button->Object().Show();
}

Routine PowerupManager::ReactiveButton(Handle<PowerupButton> button, float Poweruptime) {
  // A 30-second boost with the default 45 brings the button back after 75 seconds. It may have
  // been destroyed by then, hence the check after the wait.
  co_await Seconds(buttonRefreshTimer + Poweruptime);
  if (button) button->Object().Show();
}

}  // namespace brawnik
