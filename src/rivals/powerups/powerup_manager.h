#pragma once

#include <string_view>
#include <vector>

#include "platform/runtime/signal.h"
#include "rivals/powerups/powerup_class.h"

namespace brawnik {

class PowerupButton;

// Starts boosts and knows which are running. It keeps the catalogue with its stored progress, makes the side buttons,
// and runs the offers: each entry once when the map's schedule reaches it, and after that all of them in turn.
class PowerupManager : public Component {
 public:
  using PowerupClass = brawnik::PowerupClass;

  static inline Handle<PowerupManager> instance;

  std::vector<PowerupEntry> Powerups;
  std::vector<Handle<PowerupButton>> PowerupButtons;

  // Remote values, read on the first frame.
  float buttonRefreshTimer = 45;
  int OfferSpawnCycleDelay = 60;  // -1 switches the cycle off
  int DelayBetweenOfferLoops = 120;
  bool ShowAllPowerupButtonsStartup = false;
  int StartupPowerupButtonAfterLevel = 3;

  Signal<const PowerupClass&> OnActivated;

  // The entries of the running boosts, once an activation, oldest first.
  std::vector<PowerupEntry> ActivePowerups() const;
  bool IsRunning(const Powerup& original) const;
  // Null when the catalogue has no such entry.
  PowerupEntry FindPowerup(std::string_view powerupName) const;

  // A one-shot boost has ended by the time it is returned, and is gone at the end of the frame.
  Powerup& ActivatePowerup(PowerupEntry powerup);
  // Every boost that is not paused ends on its next frame.
  void RemoveAllPowerups();
  // For a boost that ends.
  void Unlist(const Powerup& boost);
  void SavePowerups() const;

  void AddPowerupButton(const PowerupEntry& powerup);
  Routine ReactiveButton(Handle<PowerupButton> button, float Poweruptime);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void RestoreProgress();

  PowerupButton* ButtonOf(const PowerupEntry& powerup) const;
  void CreatePowerupButtons();
  Routine WaitforStartup();

  bool AllOffered() const;
  Routine WaitForOfferPopups();
  Routine OfferPopupSpawnCycle();
  Routine OfferNextInTurn();

  std::vector<Handle<Powerup>> running_;
};

}  // namespace brawnik
