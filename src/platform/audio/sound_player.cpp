#include "platform/audio/sound_player.h"

#include "platform/runtime/math.h"
#include "platform/runtime/runtime.h"

namespace brawnik {

// A shower of coins is no richer for more, only louder.
constexpr size_t kMostOneShots = 16;
// Every source is this much below its volume, so that the loudest moments of the mix, when lifts, coins and a fanfare
// meet the music, stay about 3 dB below full scale.
constexpr float kHeadroom = 0.7f;

void SoundPlayer::Play() { main_ = clip && IsActive() ? Service<AudioOutput>().NewVoice(clip) : nullptr; }

void SoundPlayer::PlayOnce(const SharedClip& shot) {
  if (!shot || !IsActive() || oneShots_.size() >= kMostOneShots) return;
  oneShots_.push_back({Service<AudioOutput>().NewVoice(shot), pitch});
}

void SoundPlayer::OnLateFrame() {
  const float seconds = Clock::RealFrameTime();
  const float gain = muted ? 0 : Clamp01(volume) * kHeadroom;
  if (main_) main_->Advance(seconds, gain, pitch);
  for (const OneShot& shot : oneShots_) shot.voice->Advance(seconds, gain, shot.pitch);
  std::erase_if(oneShots_, [](const OneShot& shot) { return !shot.voice->Playing(); });
}

void SoundPlayer::OnHidden() {
  Stop();
  oneShots_.clear();
}

}  // namespace brawnik
