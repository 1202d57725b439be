#pragma once

#include <string_view>

#include "platform/runtime/math.h"
#include "platform/scene/component.h"

namespace brawnik {

namespace ui {
class Slider;
}

// The settings panel: three switches that are stored as they are flipped, and applied on the first frame.
class Settings : public Component {
 public:
  static inline Handle<Settings> instance;

  Handle<ui::Slider> Haptic, Sound, Music;
  Color Green, Greyed;
  Handle<SceneObject> SettingsMenu;

  static bool haptic();
  static bool sfx();
  static bool music();

  void ShowCloseSettings();
  void ChangeHaptic();
  void ChangeSfx();
  void ChangeMusic();

 private:
  void OnCreate() override;
  void OnFirstFrame() override { Apply(); }
  void Flip(std::string_view key);
  void Apply();
  void ShowState(ui::Slider& slider, bool on) const;
};

}  // namespace brawnik
