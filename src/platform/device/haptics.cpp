/*
 * Turns a preset into a strength and a duration and signals them to the backend, unless haptics
 * are off.
 */
#include "platform/device/haptics.h"

#include "platform/runtime/runtime.h"

namespace brawnik {
namespace {

struct Pulse {
  float strength, seconds;
};

// In the order of HapticPreset.
constexpr Pulse kPulses[] = {{0.15f, 0.03f}, {0.2f, 0.06f}, {0.35f, 0.04f}, {0.55f, 0.15f}, {0.85f, 0.3f}};

}  // namespace

void Haptics::Play(HapticPreset preset) {
  if (!IsEnabled()) return;
  // The enum's value is the index, so Success, which is 3, gives 0.55 for 0.15 seconds.
  const Pulse pulse = kPulses[static_cast<int>(preset)];
  Service<Haptics>().pulsed(pulse.strength, pulse.seconds);
}

bool Haptics::IsEnabled() { return Service<Haptics>().enabled_; }

void Haptics::SetEnabled(bool enabled) { Service<Haptics>().enabled_ = enabled; }

}  // namespace brawnik
