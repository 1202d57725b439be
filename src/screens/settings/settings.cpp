/*
 * Keeps three switches in Store as 1 or 0 and passes them on to the sliders, the haptics and the
 * two sound sources. The getters read Store each time, so Flip has to write before Apply reads
 * everything back.
 */
#include "screens/settings/settings.h"

#include "platform/device/haptics.h"
#include "platform/storage/store.h"
#include "platform/ui/slider.h"
#include "screens/sound/sound_manager.h"

namespace brawnik {
namespace {

constexpr std::string_view kHapticKey = "Haptic";
constexpr std::string_view kSfxKey = "SFX";
constexpr std::string_view kMusicKey = "Music";

// A key that was never stored reads as 1, so each switch starts on.
bool IsOn(std::string_view key) { return Store::GetInt(key, 1) == 1; }

}  // namespace

bool Settings::haptic() { return IsOn(kHapticKey); }
bool Settings::sfx() { return IsOn(kSfxKey); }
bool Settings::music() { return IsOn(kMusicKey); }

void Settings::OnCreate() {
  if (instance) return Remove();
  instance = this;
}

void Settings::ShowCloseSettings() { SettingsMenu->SetShown(!SettingsMenu->IsVisible()); }

void Settings::ChangeHaptic() {
  if (!haptic()) Haptics::Play(HapticPreset::LightImpact);
  Flip(kHapticKey);
}

void Settings::ChangeSfx() { Flip(kSfxKey); }

void Settings::ChangeMusic() { Flip(kMusicKey); }

void Settings::Flip(std::string_view key) {
  Store::SetInt(key, IsOn(key) ? 0 : 1);
  Apply();
}

void Settings::Apply() {
  ShowState(*Haptic, haptic());
  ShowState(*Sound, sfx());
  ShowState(*Music, music());
  Haptics::SetEnabled(haptic());
  // SoundManager sets its instance in its own OnCreate. Calling Apply from OnCreate here would
  // therefore depend on which of the two is created first.
  SoundManager::instance->SfxSource->muted = !sfx();
  SoundManager::instance->MusicSource->muted = !music();
}

void Settings::ShowState(ui::Slider& slider, bool on) const {
  slider.value = on ? 1 : 0;
  slider.color = on ? Green : Greyed;
}

}  // namespace brawnik
