/*
 * Mixes the game's sound into memory to measure how loud it gets, and follows the volume and pitch
 * of the music. The device hands out voices that all add to one buffer, each placed by the game's
 * clock, and the peak is read from that buffer once the session is over.
 */
#include "screens/sound/sound_manager.h"

#include <gmock/gmock.h>

#include <cmath>

#include "platform/audio/synth.h"
#include "rivals/powerups/powerup_manager.h"
#include "support/playtest/playtest.h"

namespace brawnik {
namespace {

SoundPlayer& Music() { return *SoundManager::instance->MusicSource; }

// Mixes what the game plays as a sound card does, from the moment each voice starts, at its volume and pitch.
class MixingDevice : public SoundDevice {
 public:
  std::unique_ptr<Voice> NewVoice(const SharedClip& clip) override { return std::make_unique<MixedVoice>(mix, clip); }

  float Peak() const {
    float peak = 0;
    for (const Vec2& sample : mix) peak = std::max({peak, std::abs(sample.x), std::abs(sample.y)});
    return peak;
  }

  // Indexed by sample from time zero of the clock. Voices refer to the vector itself, so it may
  // grow while they play, but it must outlive them.
  std::vector<Vec2> mix;

 private:
  class MixedVoice : public Voice {
   public:
    MixedVoice(std::vector<Vec2>& mix, const SharedClip& clip) : mix_(mix), synth_(clip) {}

    void Advance(float seconds, float volume, float pitch) override {
      // The clock sets just the starting place. Later calls go on from next_, so rounded frame
      // lengths leave no gap or overlap between two calls.
      if (!next_) next_ = std::lround(Clock::RealTime() * Synth::kSampleRate);
      const long end = std::lround((Clock::RealTime() + seconds) * Synth::kSampleRate);
      if (std::ssize(mix_) < end) mix_.resize(end);
      for (; *next_ < end && Playing(); ++*next_, read_ += pitch) {
        // Interpolation needs the sample after the current one too, so blocks are fetched until it
        // is there or the synth has ended.
        while (read_ + 1 >= std::ssize(samples_) && !synth_.Ended())
          std::ranges::copy(synth_.Next(512), back_inserter(samples_));
        const auto at = static_cast<long>(read_);
        if (at + 1 >= std::ssize(samples_)) break;
        // At a pitch of 1.5 the second read is at 1.5, half way between samples 1 and 2.
        mix_[*next_] += volume * Mix(samples_[at], samples_[at + 1], static_cast<float>(read_ - at));
      }
    }
    bool Playing() const override { return !synth_.Ended() || read_ + 1 < std::ssize(samples_); }

   private:
    std::vector<Vec2>& mix_;
    Synth synth_;
    std::vector<Vec2> samples_;
    double read_ = 0;
    std::optional<long> next_;
  };
};

// Lifts twice as fast in a fever under every boost, sales with their showers of coins, new objects with their fanfare,
// and the music over it all. A longer session meets rarer peaks, up to 2 dB above this minute's.
TEST(Mix, StaysWellBelowFullScaleAtItsLoudest) {
  auto device = std::make_shared<MixingDevice>();
  Scenario scenario = ReturningPlayer().Undisturbed().AtLevel(22).WithMuscle(2e5f).WithMoney(1e9);
  scenario.preparations.push_back([device] { Runtime::Current().Install<AudioOutput>(device); });
  Playtest game{scenario};
  PowerupManager& boosts = *PowerupManager::instance;
  for (int second = 0; second < 60; ++second) {
    if (boosts.ActivePowerups().empty()) {
      for (const PowerupEntry& entry : boosts.Powerups) boosts.ActivatePowerup(entry);
    }
    if (!game.Player().FeverStarted) game.Player().StartFever(game.Player().FreeFeverTimer);
    // Sales come at seconds 5, 15, 25 and so on, purchases at 10, 30 and 50, so the two never
    // share a second.
    if (second % 10 == 5) game.Press("Sell");
    if (second % 20 == 10) game.Press("BuyNext");
    game.TapFor(1, 5);
  }
  // The limits are about 0.45 and 0.63 of full scale. The lower one also fails a silent mix, whose
  // level is minus infinity.
  EXPECT_THAT(20 * std::log10(device->Peak()), testing::AllOf(testing::Gt(-7.f), testing::Lt(-4.f)));
}

TEST(Music, FadesInAndGoesOnWhenAPieceEnds) {
  Playtest game{ReturningPlayer().Undisturbed().WithRemote("music_volume", "0.3")};
  for (int piece = 0; piece < 2; ++piece) {
    game.RunUntil([] { return Music().IsPlaying(); }, 1);
    EXPECT_LE(Music().volume, 0.1f);
    game.Run(1);
    // Accepts 0.3 to 0.4; the extra 0.001 keeps rounding from failing a volume of exactly 0.3.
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
  // Three seconds after the start, the fever of two seconds is over.
  game.Run(2);
  EXPECT_EQ(Music().pitch, 0.85f);
}

}  // namespace
}  // namespace brawnik
