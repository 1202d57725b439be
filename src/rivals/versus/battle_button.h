#pragma once

#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace brawnik {

// The looks of the HUD's battle button: locked below its level, and calling for attention once a minute after that.
class BattleButton : public Component {
 public:
  void Call();

  Handle<ui::Button> button;
  Color defBackground, inactiveBackground;
  Handle<ui::Text> LockLevelText;
  Handle<SceneObject> LockBar, Indicatior;
  double LastTimeIndicatorShown = 0;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  Routine Remind();
  bool IsUnlocked() const;

  int lockedLevelUntil = 5;
  bool pressed = false;
};

}  // namespace brawnik
