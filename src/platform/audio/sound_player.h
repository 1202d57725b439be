#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/scene/component.h"

namespace brawnik {

// Plays one main clip and any number of one-shots over it. Hiding its object stops them all.
class SoundPlayer : public Component {
 public:
  SharedClip clip;
  float volume = 1;    // taken as 0 to 1
  float pitch = 1;     // also the speed
  bool muted = false;  // a muted player plays on, unheard

  // Plays `clip` once, from its start.
  void Play();
  void Stop() { main_.reset(); }
  // Of the main clip.
  bool IsPlaying() const { return main_ && main_->Playing(); }

  // A one-shot keeps the pitch that the player has now, and follows its volume.
  void PlayOnce(const SharedClip& shot);

 private:
  struct OneShot {
    std::unique_ptr<Voice> voice;
    float pitch;
  };

  void OnLateFrame() override;
  void OnHidden() override;

  std::unique_ptr<Voice> main_;
  std::vector<OneShot> oneShots_;
};

}  // namespace brawnik
