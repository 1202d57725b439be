/*
 * Gets voices from the sound device, and falls back to a voice that only counts down the clip's
 * length when there is no device or it has none to give.
 */
#include "platform/audio/audio_output.h"

namespace brawnik {
namespace {

class SilentVoice : public Voice {
 public:
  explicit SilentVoice(float seconds) : secondsLeft_(seconds) {}

  // Pitch is also speed: at 2, a clip of 3 seconds is over in 1.5.
  void Advance(float seconds, float, float pitch) override { secondsLeft_ -= seconds * pitch; }
  bool Playing() const override { return secondsLeft_ > 0; }

 private:
  float secondsLeft_;
};

}  // namespace

std::unique_ptr<Voice> AudioOutput::NewVoice(const SharedClip& clip) {
  std::unique_ptr<Voice> voice = device_ ? device_->NewVoice(clip) : nullptr;
  return voice ? std::move(voice) : std::make_unique<SilentVoice>(clip->seconds);
}

}  // namespace brawnik
