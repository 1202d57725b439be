#pragma once

#include <string>

#include "platform/scene/template.h"

// Particle effects. Each is sized for a lifter of scale 1 who stands at its origin, and grows with its parent.
namespace brawnik::effects {

// The list of ParticleStyles in assets/effects/NAME.json. A copy made only of bursts destroys itself once they are
// over; any other plays for as long as it is shown.
Template<> Load(const std::string& name);

inline Template<> Confetti() { return Load("confetti"); }
inline Template<> Fever() { return Load("fever"); }
inline Template<> Aura() { return Load("aura"); }

}  // namespace brawnik::effects
