#pragma once

#include <vector>

#include "platform/audio/sound_player.h"
#include "platform/scene/component.h"

namespace brawnik {

// Plays the game's effects on one source and its endless music on another. Settings mutes the two sources.
class SoundManager : public Component {
 public:
  static inline Handle<SoundManager> instance;

  Handle<SoundPlayer> SfxSource, MusicSource;
  float MusicVolume = 0.5f;
  std::vector<SharedClip> BackgroundMusics;
  SharedClip LiftSound, MoneySound, ConfettiSound, AirHornSound, SellSound, ItemPickupSound;

  // The two that come many times a second vary in pitch, so that they do not drone.
  void PlayLiftSound() { PlayVaried(LiftSound, 0.8f, 1.5f); }
  void PlayMoneySound() { PlayVaried(MoneySound, 0.8f, 1.2f); }
  void PlayConfettiSound() { SfxSource->PlayOnce(ConfettiSound); }
  void PlayAirHornSound() { SfxSource->PlayOnce(AirHornSound); }
  void PlaySellSound() { SfxSource->PlayOnce(SellSound); }
  void PlayItemPickupSound() { SfxSource->PlayOnce(ItemPickupSound); }

  // The music races during a fever, and from then on stays a little slower than it began.
  void PlayFeverMusic() { SetFever(true); }
  void StopFeverMusic() { SetFever(false); }

  Routine BackgroundMusic();
  Routine ChangeMusicSmoothCoroutine(SharedClip clip);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void PlayVaried(const SharedClip& clip, float lowestPitch, float highestPitch);
  void SetFever(bool fever);

  float SfxVolume = 0.8f;
  bool isFever = false;
};

}  // namespace brawnik
