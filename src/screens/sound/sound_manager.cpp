/*
 * Keeps music playing, varies the pitch of effects and speeds the music up for a fever.
 * BackgroundMusic checks the source each frame and, when it is silent, waits for
 * ChangeMusicSmoothCoroutine to finish, so the loop never starts a second fade during the first.
 */
#include "screens/sound/sound_manager.h"

#include "platform/animation/tween.h"
#include "platform/runtime/random.h"
#include "platform/scene/single_instance.h"
#include "services/sdk/remote_config.h"

namespace brawnik {
namespace {

constexpr float kFeverPitch = 1.5f;
constexpr float kPitchAfterFever = 0.85f;
constexpr float kPitchSeconds = 0.5f;
constexpr float kFadeStep = 0.1f;
constexpr float kFadeStepSeconds = 0.1f;

}  // namespace

void SoundManager::OnCreate() { BecomeInstance(instance, *this); }

void SoundManager::OnFirstFrame() {
  // A source is no louder above 1, but the fades would take ever longer.
  MusicVolume = Clamp01(RemoteConfig::GetFloat("music_volume", 0.5f));
  // This needs no clamp, as no fade counts up to it.
  SfxVolume = RemoteConfig::GetFloat("sfx_volume", 0.8f);
  MusicSource->volume = MusicVolume;
  SfxSource->volume = SfxVolume;
  Start(BackgroundMusic());
}

void SoundManager::PlayVaried(const SharedClip& clip, float lowestPitch, float highestPitch) {
  SfxSource->pitch = Random::Range(lowestPitch, highestPitch);
  SfxSource->PlayOnce(clip);
  // Effects that set no pitch of their own use the same source.
  SfxSource->pitch = 1;
}

void SoundManager::SetFever(bool fever) {
  // Asking for the current state again does not restart the tween. Stopping before any fever does
  // nothing either, so the music keeps its first pitch until a fever has ended.
  if (std::exchange(isFever, fever) == fever) return;
  tween::MemberTo(*MusicSource, MusicSource->pitch, fever ? kFeverPitch : kPitchAfterFever, kPitchSeconds);
}

Routine SoundManager::BackgroundMusic() {
  while (true) {
    if (!MusicSource->IsPlaying()) co_await ChangeMusicSmoothCoroutine(Random::Pick(BackgroundMusics));
    co_await NextFrame();
  }
}

Routine SoundManager::ChangeMusicSmoothCoroutine(SharedClip clip) {
  // Counted in a local, so the steps do not depend on how the source treats values out of range.
  // From 0.5 the way down takes about half a second; at 0 the loop is skipped.
  float volume = MusicSource->volume;
  while (volume > 0) {
    MusicSource->volume = volume -= kFadeStep;
    co_await Seconds(kFadeStepSeconds);
  }
  MusicSource->Stop();
  MusicSource->clip = clip;
  MusicSource->Play();
  while (volume < MusicVolume) {
    MusicSource->volume = volume += kFadeStep;
    co_await Seconds(kFadeStepSeconds);
  }
}

}  // namespace brawnik
