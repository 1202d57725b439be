/*
 * Flips each settings switch through the menu and checks its effect at once, in the store and
 * after a restart. Each round ends with the switch on again, as the next one expects.
 */
#include <gtest/gtest.h>

#include "platform/device/haptics.h"
#include "platform/storage/store.h"
#include "platform/ui/slider.h"
#include "screens/sound/sound_manager.h"
#include "support/playtest/playtest.h"

namespace brawnik {
namespace {

TEST(Settings, EachSwitchTakesEffectAtOnceAndAfterARestart) {
  // The lambdas look up SoundManager::instance at each call, so they still work after Restart.
  const struct {
    std::string row, key;
    bool (*isOn)();
  } switches[] = {
      {"Haptics", "Haptic", Haptics::IsEnabled},
      {"Sound", "SFX", [] { return !SoundManager::instance->SfxSource->muted; }},
      {"Music", "Music", [] { return !SoundManager::instance->MusicSource->muted; }},
  };
  Playtest game{ReturningPlayer().Undisturbed()};
  const auto flip = [&](const std::string& row) {
    game.Press("Settings");
    game.Run(0.5);
    game.Press("SettingsMenu/" + row);
    game.Press("SettingsMenuClose");
  };
  for (const auto& flipped : switches) {
    SCOPED_TRACE(flipped.row);
    flip(flipped.row);
    for (const auto& other : switches) EXPECT_EQ(other.isOn(), &other != &flipped) << other.row;
    // The fallback is 1, so a 0 proves that the key was really written.
    EXPECT_EQ(Store::GetInt(flipped.key, 1), 0);

    game.Restart();
    EXPECT_FALSE(flipped.isOn());
    EXPECT_EQ(game.Find(flipped.row + "Switch").Get<ui::Slider>()->value, 0);
    flip(flipped.row);
    EXPECT_TRUE(flipped.isOn());
  }
}

}  // namespace
}  // namespace brawnik
