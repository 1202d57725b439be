#pragma once

#include "platform/runtime/signal.h"

namespace brawnik {

enum class HapticPreset { Selection, SoftImpact, LightImpact, Success, Failure };

// The service behind the short buzzes that confirm an action. A backend that can buzz listens to `pulsed`.
class Haptics {
 public:
  // Does nothing while haptics are switched off.
  static void Play(HapticPreset preset);
  static bool IsEnabled();
  static void SetEnabled(bool enabled);

  Signal<float, float> pulsed;  // strength from 0 to 1, and seconds

 private:
  bool enabled_ = true;
};

}  // namespace brawnik
