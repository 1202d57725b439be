#pragma once

#include "platform/scene/component.h"
#include "screens/mini_popups/mini_popup.h"

namespace brawnik {

// Picks a mini popup at a steady pace: those of a newly unlocked item first, then the one-time ones, then the
// repeatable ones in turn. The list is the scene's, as changed by the remote one, with the stored counters.
class MiniPopupManager : public Component {
 public:
  using MiniPopup = brawnik::MiniPopup;
  using MiniPopupData = brawnik::MiniPopupData;

  static inline Handle<MiniPopupManager> Instance;

  std::vector<std::shared_ptr<MiniPopup>> MiniPopups;
  int PopupDelay = 50;
  int PopupPause = 30;
  std::shared_ptr<MiniPopup> FeverPopup;

  // Replaces any open card, whatever the popup slot holds.
  void ShowFeverPopup();
  void SaveData() const;

 private:
  void OnCreate() override;
  void LoadRemoteConfig();
  void AddVariants();
  void LoadSavedData();
  Routine SchedulePopupLoop();
  Routine Present(std::shared_ptr<MiniPopup> popup);
  std::shared_ptr<MiniPopup> ChoosePopup();

  float timer = 0;
  std::string LastRepeatedPopup;
};

}  // namespace brawnik
