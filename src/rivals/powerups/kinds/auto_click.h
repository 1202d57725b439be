#pragma once

#include "rivals/powerups/powerup.h"

namespace brawnik {

class Timeline;

// Taps for the player, and makes each lift quicker.
class AutoClick : public Powerup {
 public:
  Handle<Timeline> anim;  // the tapping finger, which sets the pace
  int ClickAmount = 1;

  void Init(PowerupEntry connected) override;
  void Click();

 private:
  void Finished() override;
};

// Passes the tap of the finger's animation on to its boost.
class AutoClickEvent : public Component {
 public:
  Handle<AutoClick> autoClick;

  void OnClick() { autoClick->Click(); }
};

}  // namespace brawnik
