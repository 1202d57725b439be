/*
 * Builds the list of mini popups and then offers them one at a time from a routine that ticks once
 * a second. The scene's list is first narrowed and overwritten by the remote record, then split by
 * unlock level, and last given the stored counters, which are matched by id and variant; the
 * counters would miss the split copies if they came earlier. The card receives the list's own
 * shared objects, so what it marks on a popup is there for the next choice and the next save.
 */
#include "screens/mini_popups/mini_popup_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/game/game_manager.h"
#include "platform/runtime/log.h"
#include "platform/scene/single_instance.h"
#include "rivals/powerups/powerup.h"
#include "rivals/powerups/powerup_manager.h"
#include "screens/hub/ui_manager.h"
#include "screens/mini_popups/mini_popup_ui.h"
#include "services/game/remote_config_manager.h"
#include "services/sdk/remote_config.h"

namespace brawnik {
namespace {

using Popups = std::vector<std::shared_ptr<MiniPopup>>;

constexpr const char* kDataKey = "MiniPopupData";

// Whatever is not copied here, such as the powerup and the colour, stays as built in. The remote
// list of levels counts only if the remote entry also sets ShowAfterItemUnlock.
void TakeRemoteValues(MiniPopup& popup, const MiniPopup& remote) {
  popup.PopupText = remote.PopupText;
  popup.PopupShowTime = remote.PopupShowTime;
  popup.isRepeatable = remote.isRepeatable;
  popup.PopupUnlockLevel = remote.PopupUnlockLevel;
  popup.ShowAfterItemUnlock = remote.ShowAfterItemUnlock;
  popup.PowerupTimer = remote.PowerupTimer;
  popup.canGrabbedOnce = remote.canGrabbedOnce;
  popup.variant = remote.variant;
  if (remote.ShowAfterItemUnlock) popup.ShowAfterItemUnlockList = remote.ShowAfterItemUnlockList;
}

bool IsBoostRunning(const MiniPopup& popup) { return PowerupManager::instance->IsRunning(*popup.PopupPowerup); }

bool IsCardOpen() { return UIManager::instance->MiniPopupUI->Object().IsShown(); }

// A one-time popup is spent once it was shown, grabbed or not. A repeatable one is held back while
// its boost runs and, with canGrabbedOnce, from its first grab on.
bool IsEligible(const MiniPopup& popup) {
  const bool spent =
      popup.isRepeatable ? (popup.canGrabbedOnce && popup.Grabbed) || IsBoostRunning(popup) : popup.isShown;
  return !spent && GameManager::Level() >= popup.PopupUnlockLevel && popup.PopupPowerup->Condution();
}

}  // namespace

void MiniPopupManager::OnCreate() {
  if (!BecomeInstance(Instance, *this)) return;
  PopupDelay = RemoteConfig::GetInt("MiniPopupDelay", 50);
  PopupPause = RemoteConfig::GetInt("MiniPopupPause", 30);
  LoadRemoteConfig();
  LoadSavedData();
  // Switched off, the list is still loaded and ShowFeverPopup still works; just the timed offers
  // stop.
  if (RemoteConfig::GetBool("MiniPopupEnabled", true)) Start(SchedulePopupLoop());
}

void MiniPopupManager::LoadRemoteConfig() {
  // Without a remote record the scene's list stays whole. With one, the record decides which
  // popups exist and in what order: a built-in popup it does not name is dropped, and an id
  // unknown to the scene is ignored.
  if (MiniPopupData remote; RemoteConfig::GetRecord(kDataKey, remote)) {
    const Popups builtIn = std::exchange(MiniPopups, {});
    for (const auto& entry : remote.MiniPopups) {
      const auto match = std::ranges::find(builtIn, entry->PopupID, &MiniPopup::PopupID);
      // Each entry gets its own copy, so two entries with one id do not overwrite each other.
      if (match != builtIn.end()) TakeRemoteValues(*MiniPopups.emplace_back((*match)->DeepCopy()), *entry);
    }
  }
  AddVariants();
}

// A popup with several unlock levels keeps the first, and gets a copy for each of the others.
void MiniPopupManager::AddVariants() {
  // Runs over a copy of the list, because emplace_back may move the elements of MiniPopups, and
  // the added copies must not be split again. Levels {5, 9, 14} leave this popup at 5 and add one
  // copy at 9 with variant 1 and one at 14 with variant 2.
  for (const auto& popup : Popups{MiniPopups}) {
    std::vector<int>& levels = popup->ShowAfterItemUnlockList;
    if (!popup->ShowAfterItemUnlock || levels.empty()) continue;
    popup->PopupUnlockLevel = levels.front();
    levels.erase(levels.begin());
    for (int index = 0; index < std::ssize(levels); ++index) {
      MiniPopup& copy = *MiniPopups.emplace_back(popup->DeepCopy());
      copy.PopupUnlockLevel = levels[index];
      copy.ShowAfterItemUnlockList.clear();
      copy.isShown = copy.Grabbed = false;
      copy.ShowedTimes = 0;
      copy.variant = index + 1;
    }
  }
}

void MiniPopupManager::LoadSavedData() {
  MiniPopupData stored;
  LoadRecord(kDataKey, stored);
  for (const auto& saved : stored.MiniPopups) {
    // Split copies share their PopupID, so the variant has to match too. Only progress is
    // restored; texts, times and levels keep their configured values.
    const auto match = std::ranges::find_if(MiniPopups, [&](const auto& popup) {
      return popup->PopupID == saved->PopupID && popup->variant == saved->variant;
    });
    if (match == MiniPopups.end()) continue;
    MiniPopup& popup = **match;
    popup.isShown = saved->isShown;
    popup.ShowedTimes = saved->ShowedTimes;
    popup.GrabbedTimes = saved->GrabbedTimes;
    popup.Grabbed = saved->Grabbed;
  }
}

void MiniPopupManager::SaveData() const { SaveRecord(kDataKey, MiniPopupData{MiniPopups}); }

// Goes past Present, so the fever card changes no counter and saves nothing.
void MiniPopupManager::ShowFeverPopup() {
  if (!FeverPopup) return;
  FeverPopup->PowerupTimer = RemoteConfigManager::Instance->rewardedFeverTime;
  UIManager::instance->MiniPopupUI->Show(FeverPopup);
}

Routine MiniPopupManager::SchedulePopupLoop() {
  co_await Until([] { return GameManager::instance && GameManager::instance->CharacterLoaded; });
  timer = static_cast<float>(PopupDelay);
  while (true) {
    // The order of the tests matters: the timer drops only in ticks of undisturbed play with no
    // card open. A delay of 50 thus means the fiftieth such tick, however long that takes. If
    // nothing is eligible then, the next try still waits for PopupPause.
    if (GameManager::IsPlayUndisturbed() && !IsCardOpen() && --timer <= 0) {
      timer = static_cast<float>(PopupPause);
      const std::shared_ptr<MiniPopup> popup = ChoosePopup();
      if (popup) co_await Present(popup);
    }
    co_await Seconds(1);
  }
}

Routine MiniPopupManager::Present(std::shared_ptr<MiniPopup> popup) {
  popup->isShown = true;
  // Adding 1.0 makes the sum a double, so a counter at the largest int does not overflow before it
  // is converted back.
  popup->ShowedTimes = Saturate<int>(popup->ShowedTimes + 1.0);
  Log::Info("Showing popup: " + popup->PopupID);
  UIManager::instance->MiniPopupUI->Show(popup);
  SaveData();
  // The loop stands still until the card is gone and the boost has ended. The counters were saved
  // before this wait, so quitting with the card open still counts as shown.
  co_await Until([&] { return !IsCardOpen() && !IsBoostRunning(*popup); });
}

std::shared_ptr<MiniPopup> MiniPopupManager::ChoosePopup() {
  Popups repeatable, oneTime, itemUnlock;
  for (const auto& popup : MiniPopups) {
    // A repeatable popup goes into the repeatable group even if ShowAfterItemUnlock is set as
    // well.
    Popups& group = popup->isRepeatable ? repeatable : popup->ShowAfterItemUnlock ? itemUnlock : oneTime;
    if (IsEligible(*popup)) group.push_back(popup);
  }
  Log::Info(fmt::format("repeatablePopups: {} nonRepeatablePopups: {} ShowAfterItemUnlockPopups: {}", repeatable.size(),
                        oneTime.size(), itemUnlock.size()));
  if (!itemUnlock.empty()) return itemUnlock.front();
  if (!oneTime.empty()) return oneTime.front();
  if (repeatable.empty()) return nullptr;

  auto next = std::ranges::find(repeatable, LastRepeatedPopup, &MiniPopup::PopupID);
  // With A, B and C eligible, B is followed by C, and C by A. If the last one is no longer
  // eligible, or none was shown yet, the turn starts at the first. The end is tested before the
  // increment, which would be invalid there.
  if (next == repeatable.end() || ++next == repeatable.end()) next = repeatable.begin();
  LastRepeatedPopup = (*next)->PopupID;
  return *next;
}

}  // namespace brawnik
