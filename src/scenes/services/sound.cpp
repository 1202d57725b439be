/*
 * Creates the sound object and fills its SoundManager with two players and the loaded clips.
 */
#include "scenes/services/sound.h"

#include "platform/scene/scene_object.h"
#include "platform/storage/assets.h"
#include "screens/sound/sound_manager.h"

namespace brawnik {

void BuildSound(SceneObject& root) {
  SceneObject& object = root.AddChild("Sound");
  auto& sound = object.Add<SoundManager>();
  // Effects and music each get a player of their own, both on the manager's object.
  sound.SfxSource = object.Add<SoundPlayer>();
  sound.MusicSource = object.Add<SoundPlayer>();
  sound.LiftSound = LoadSoundClip("sounds/effects/lift.json");
  sound.MoneySound = LoadSoundClip("sounds/effects/money.json");
  sound.ConfettiSound = LoadSoundClip("sounds/effects/confetti.json");
  sound.AirHornSound = LoadSoundClip("sounds/effects/air_horn.json");
  sound.SellSound = LoadSoundClip("sounds/effects/sell.json");
  sound.ItemPickupSound = LoadSoundClip("sounds/effects/item_pickup.json");
  // Takes whatever pieces the folder holds, so new music needs no change here; an empty folder
  // leaves the list empty.
  for (const std::string& piece : ListAssets("sounds/music", ".json")) {
    sound.BackgroundMusics.push_back(LoadSoundClip(piece));
  }
}

}  // namespace brawnik
