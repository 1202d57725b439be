#pragma once

#include <memory>

#include "platform/audio/sound_clip.h"

namespace brawnik {

// One clip being played. Destroying it stops the sound.
class Voice {
 public:
  virtual ~Voice() = default;

  // Called once a frame with the real time that has passed; the first call starts the sound.
  virtual void Advance(float seconds, float volume, float pitch) = 0;
  virtual bool Playing() const = 0;
};

// Something that makes sound. Its voices keep alive what they need of it.
class SoundDevice {
 public:
  virtual ~SoundDevice() = default;

  // Nothing when the device has no voice left.
  virtual std::unique_ptr<Voice> NewVoice(const SharedClip& clip) = 0;
};

// The service through which all sound leaves. Without a device it synthesises nothing, and its voices only keep time.
class AudioOutput {
 public:
  explicit AudioOutput(std::shared_ptr<SoundDevice> device = nullptr) : device_(std::move(device)) {}

  std::unique_ptr<Voice> NewVoice(const SharedClip& clip);

 private:
  std::shared_ptr<SoundDevice> device_;
};

}  // namespace brawnik
