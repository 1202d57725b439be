#pragma once

#include <memory>

#include "platform/audio/audio_output.h"

namespace brawnik {

// Opens the system's default sound device for an AudioOutput. Without one it logs a line and returns nothing.
std::shared_ptr<SoundDevice> OpenSoundDevice();

}  // namespace brawnik
