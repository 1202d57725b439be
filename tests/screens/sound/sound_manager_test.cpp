#include "screens/sound/sound_manager.h"

#include <gmock/gmock.h>

#include "support/playtest/playtest.h"

namespace brawnik {
namespace {

SoundPlayer& Music() { return *SoundManager::instance->MusicSource; }

TEST(Music, FadesInAndGoesOnWhenAPieceEnds) {
  Playtest game{ReturningPlayer().Undisturbed().WithRemote("music_volume", "0.3")};
  for (int piece = 0; piece < 2; ++piece) {
    game.RunUntil([] { return Music().IsPlaying(); }, 1);
    EXPECT_LE(Music().volume, 0.1f);
    game.Run(1);
    EXPECT_NEAR(Music().volume, 0.35f, 0.051f);
    game.RunUntil([] { return !Music().IsPlaying(); }, 120);
  }
}

TEST(Music, RacesInAFeverAndIsSlowerAfterIt) {
  Playtest game{ReturningPlayer().Undisturbed()};
  SoundManager::instance->StopFeverMusic();
  game.Run(1);
  EXPECT_EQ(Music().pitch, 1);
  game.Player().StartFever(2);
  game.Run(1);
  EXPECT_EQ(Music().pitch, 1.5f);
  game.Run(2);
  EXPECT_EQ(Music().pitch, 0.85f);
}

}  // namespace
}  // namespace brawnik
