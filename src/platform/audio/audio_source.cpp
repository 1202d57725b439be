/*
 * Plays a main clip and a limited number of one-shots through voices from AudioOutput, advancing
 * them late in each frame by real time. Finished one-shots are dropped after that, and hiding the
 * object drops every voice.
 */
#include "platform/audio/audio_source.h"

#include "platform/runtime/math.h"
#include "platform/runtime/runtime.h"

namespace brawnik {

// A shower of coins is no richer for more, only louder.
constexpr size_t kMostOneShots = 16;

// Without a clip, or while inactive, this ends the main clip that was playing.
void AudioSource::Play() { main_ = clip && IsActive() ? Service<AudioOutput>().NewVoice(clip) : nullptr; }

void AudioSource::PlayOnce(const SharedClip& shot) {
  if (!shot || !IsActive() || oneShots_.size() >= kMostOneShots) return;
  oneShots_.push_back({Service<AudioOutput>().NewVoice(shot), pitch});
}

void AudioSource::OnLateFrame() {
  const float seconds = Clock::RealFrameTime();
  // Muted voices are still advanced, so they keep their place.
  const float gain = muted ? 0 : Clamp01(volume);
  if (main_) main_->Advance(seconds, gain, pitch);
  for (const OneShot& shot : oneShots_) shot.voice->Advance(seconds, gain, shot.pitch);
  std::erase_if(oneShots_, [](const OneShot& shot) { return !shot.voice->Playing(); });
}

void AudioSource::OnHidden() {
  Stop();
  oneShots_.clear();
}

}  // namespace brawnik
