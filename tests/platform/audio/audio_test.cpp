#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/audio/notation.h"
#include "platform/audio/sound_device.h"
#include "platform/audio/sound_player.h"
#include "platform/audio/synth.h"
#include "platform/scene/scene.h"
#include "platform/storage/assets.h"
#include "support/test_runtime.h"

namespace brawnik {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;

auto IsNote(float start, float length, float frequency, float gain) {
  return testing::FieldsAre(start, length, FloatNear(frequency, 0.01f), gain, 0, 0, 0);
}

std::vector<Vec2> Render(const SharedClip& clip, int slice) {
  std::vector<Vec2> samples;
  for (Synth synth{clip}; !synth.Ended();) std::ranges::copy(synth.Next(slice), std::back_inserter(samples));
  return samples;
}

// Where there is no sound card, the sound library's own driver finds none, and the game alone says so, in its log.
TEST(SoundDevice, IsOpenedWithoutALineOfTheSoundLibrariesOwn) {
  setenv("ALSOFT_DRIVERS", "alsa", true);
  unsetenv("ALSOFT_LOGLEVEL");
  const TestRuntime runtime;
  std::FILE* const captured = std::tmpfile();
  const int standardError = dup(STDERR_FILENO);
  dup2(fileno(captured), STDERR_FILENO);
  const auto device = OpenSoundDevice();
  std::fflush(stderr);
  dup2(standardError, STDERR_FILENO);
  close(standardError);

  std::string text(static_cast<std::size_t>(std::ftell(captured)), '\0');
  std::rewind(captured);
  text.resize(std::fread(text.data(), 1, text.size(), captured));
  std::fclose(captured);
  EXPECT_EQ(text, "");
}

TEST(Notation, ReadsChordsHoldsRestsAndPhrases) {
  EXPECT_THAT(ReadNotes("A4+c#5 - | . - low", {{"low", "A2 -"}}, {}, 0.5f),
              ElementsAre(IsNote(0, 1, 440, 1), IsNote(0, 1, 554.37f, 0.5f), IsNote(2, 1, 110, 1)));
  for (const char* line : {"H4", "C", "C#", "Cb4", "loop"}) {
    EXPECT_THROW(ReadNotes(line, {{"loop", "C4 loop"}}, {}, 1), std::runtime_error) << line;
  }
}

TEST(ShippedSounds, AreAudibleAndNeitherClipNorClick) {
  for (const char* folder : {"sounds/effects", "sounds/music"}) {
    for (const std::string& name : ListAssets(folder, ".json")) {
      const std::vector<Vec2> samples = Render(LoadSoundClip(name), 4096);
      float peak = 0, steepest = 0;
      for (size_t i = 1; i < samples.size(); ++i) {
        peak = std::max({peak, std::abs(samples[i].x), std::abs(samples[i].y)});
        steepest = std::max(steepest, std::abs(samples[i].x - samples[i - 1].x));
      }
      EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.1f), testing::Lt(0.95f))) << name;
      EXPECT_LT(steepest, 0.25f) << name;
      EXPECT_LT(glm::length(samples.front()) + glm::length(samples.back()), 1e-3f) << name;
    }
  }
}

TEST(Synth, GivesTheSameSamplesHoweverTheyAreSliced) {
  const SharedClip clip = LoadSoundClip("sounds/effects/confetti.json");
  EXPECT_TRUE(Render(clip, 100) == Render(clip, 10000));
}

class SoundPlayers : public testing::Test {
 protected:
  void Pass(float seconds) {
    for (int frame = 0; frame < seconds * 16; ++frame) runtime.Step(1 / 16.0);
  }

  TestRuntime runtime;
  SharedClip clip = std::make_shared<SoundClip>(SoundClip{.seconds = 3});
  SoundPlayer& source = Scene::Root().AddChild("Source").Add<SoundPlayer>();
};

TEST_F(SoundPlayers, WithoutADeviceAClipLastsAsLongAsItsPitchSays) {
  source.clip = clip;
  source.pitch = 1.5f;
  source.Play();
  Pass(1.9f);
  EXPECT_TRUE(source.IsPlaying());
  Pass(0.2f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundPlayers, OneShotsOverlapKeepTheirPitchAndFollowTheMute) {
  using Heard = std::vector<std::pair<float, float>>;
  struct NotingVoice : Voice {
    explicit NotingVoice(Heard& heard) : heard(heard) {}
    void Advance(float, float volume, float pitch) override { heard.emplace_back(volume, pitch); }
    bool Playing() const override { return true; }
    Heard& heard;
  };
  struct NotingDevice : SoundDevice {
    std::unique_ptr<Voice> NewVoice(const SharedClip&) override { return std::make_unique<NotingVoice>(heard); }
    Heard heard;
  };
  const auto device = std::make_shared<NotingDevice>();
  runtime.Install<AudioOutput>(device);

  source.volume = 0.5f;
  source.pitch = 2;
  source.PlayOnce(clip);
  source.pitch = 1;
  source.PlayOnce(clip);
  runtime.Step(0.01);
  source.muted = true;
  runtime.Step(0.01);
  const auto lessHeadroom = FloatNear(0.5f * 0.7f, 1e-6f);
  EXPECT_THAT(device->heard, ElementsAre(Pair(lessHeadroom, 2), Pair(lessHeadroom, 1), Pair(0, 2), Pair(0, 1)));
}

}  // namespace
}  // namespace brawnik
