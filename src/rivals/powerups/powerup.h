#pragma once

#include "rivals/powerups/powerup_class.h"

namespace brawnik {

class CharacterController;

// The base of every boost. The scene holds one hidden original of each kind; PowerupManager::ActivatePowerup puts a
// copy under the player, which lives until its time is up. A one-shot kind ends inside Init, and its effect stays.
class Powerup : public Component {
 public:
  float Timer = 0;  // seconds left
  Template<> Visual;
  PowerupEntry connectedClass;
  bool pause = false;  // keeps the effect, but neither counts down nor ends

  Template<Powerup> copies;
  Handle<SceneObject> indicator;

  // The icon of this kind as it would be if it were started now.
  virtual Template<> GetVisual() const { return Visual; }
  virtual void Init(PowerupEntry connected);
  // Whether a mini popup may offer it now. Side buttons and offers do not ask, so Init has to cope either way.
  virtual bool Condution() const { return true; }

  // Calls Finished, once however often it is asked.
  void End();
  bool HasEnded() const { return ended_; }

 protected:
  // Every frame while it is paused.
  virtual void InheritUpdate() {}
  // An override undoes its effect and calls this.
  virtual void Finished();

  static CharacterController& Player();
  // The youngest boost of that kind that is still in effect, or null. Inside Finished it is never this one.
  template <class Kind>
  Kind* StillRunning() const {
    Kind* youngest = nullptr;
    for (Kind* boost : Object().Parent()->GetAllBelow<Kind>()) youngest = boost->HasEnded() ? youngest : boost;
    return youngest;
  }

 private:
  void OnFrame() final;

  bool ended_ = false;
};

}  // namespace brawnik
