/*
 * Checks sound from the notation through the synth to the player and the real device. Notes and
 * clips are tested as plain data and samples, the player with no device or with one that notes
 * what its voices are told, and the device through the sound library, steered by environment
 * variables. Those variables have to be set before the device is opened, and they stay set for the
 * rest of the process.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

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

// The frequency has a tolerance because the expected values are rounded to hundredths; the last
// three fields have to be zero.
auto IsNote(float start, float length, float frequency, float gain) {
  return testing::FieldsAre(start, length, FloatNear(frequency, 0.01f), gain, 0, 0, 0);
}

std::vector<Vec2> Render(const SharedClip& clip, int slice) {
  std::vector<Vec2> samples;
  // Each slice is copied out before the next is asked for, until the synth says that it has ended.
  for (Synth synth{clip}; !synth.Ended();) std::ranges::copy(synth.Next(slice), std::back_inserter(samples));
  return samples;
}

// Where there is no sound card, the sound library's own driver finds none, and the game alone says so, in its log.
TEST(SoundDevice, IsOpenedWithoutALineOfTheSoundLibrariesOwn) {
  setenv("ALSOFT_DRIVERS", "alsa", true);
  unsetenv("ALSOFT_LOGLEVEL");
  const TestRuntime runtime;
  std::FILE* const captured = std::tmpfile();
  // Standard error is redirected at the descriptor, so that text written by the library's C code
  // is caught too. The copy kept here brings the old one back before the check, so a failure is
  // still printed where it belongs.
  const int standardError = dup(STDERR_FILENO);
  dup2(fileno(captured), STDERR_FILENO);
  const auto device = OpenSoundDevice();
  std::fflush(stderr);
  dup2(standardError, STDERR_FILENO);
  close(standardError);

  // The redirected descriptor shares its offset with the file, so the position is the number of
  // bytes written.
  std::string text(static_cast<std::size_t>(std::ftell(captured)), '\0');
  std::rewind(captured);
  text.resize(std::fread(text.data(), 1, text.size(), captured));
  std::fclose(captured);
  EXPECT_EQ(text, "");
}

double ResidentPrivateMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // Linux gives the figure in kB after the eight characters of the label; stod skips the blanks
    // before it and stops at the unit. A system without this line yields 0.
    if (line.starts_with("RssAnon:")) return std::stod(line.substr(8)) / 1024;
  }
  return 0;
}

// The library clears a table for hundreds of voices when it makes a context, about 7.5 MB, and the game sounds a few
// dozen at most.
TEST(SoundDevice, KeepsLittleOfTheMemoryThatItsLibraryClearsForVoices) {
  setenv("ALSOFT_DRIVERS", "null", true);
  const TestRuntime runtime;
  const double before = ResidentPrivateMegabytes();
  const auto device = OpenSoundDevice();
  // The library reads its list of outputs once a process, so after a test that chose another it may have none.
  if (!device) GTEST_SKIP() << "the sound library has no null output in this process";
  EXPECT_LT(ResidentPrivateMegabytes() - before, 3);
}

TEST(Notation, ReadsChordsHoldsRestsAndPhrases) {
  // A step lasts 0.5. The chord is held for a second step, the bar takes no time, and the rest
  // fills two, so the phrase starts at 2. The small letter halves the gain of its note.
  EXPECT_THAT(ReadNotes("A4+c#5 - | . - low", {{"low", "A2 -"}}, {}, 0.5f),
              ElementsAre(IsNote(0, 1, 440, 1), IsNote(0, 1, 554.37f, 0.5f), IsNote(2, 1, 110, 1)));
  // An unknown letter, notes without an octave, a flat and a phrase that contains itself: the last
  // has to be refused, not followed for ever.
  for (const char* line : {"H4", "C", "C#", "Cb4", "loop"}) {
    EXPECT_THROW(ReadNotes(line, {{"loop", "C4 loop"}}, {}, 1), std::runtime_error) << line;
  }
}

TEST(ShippedSounds, AreAudibleAndNeitherClipNorClick) {
  for (const char* folder : {"sounds/effects", "sounds/music"}) {
    for (const std::string& name : ListAssets(folder, ".json")) {
      const std::vector<Vec2> samples = Render(LoadSoundClip(name), 4096);
      float peak = 0, steepest = 0;
      // The peak covers both channels, the steepest step the left one. A large step between
      // neighbouring samples is heard as a click, and so is a clip that does not begin and end
      // near silence.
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
  // Compared without tolerance, so nothing in the synth may depend on where a slice ends.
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
  // Three seconds at 1.5 last 2. Passing 1.9 s rounds up to 31 frames, 1.94 s, when it still
  // plays; four more make 2.19 s, when it has ended.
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
    // The voice never ends, so both shots are still there to be noted in the second step.
    bool Playing() const override { return true; }
    // A reference to the device's list, so the device has to outlive its voices.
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
  // Set after the first shot, which has to keep the pitch of 2 that it started with.
  source.pitch = 1;
  source.PlayOnce(clip);
  runtime.Step(0.01);
  source.muted = true;
  runtime.Step(0.01);
  // The player's 0.5 comes out as 0.35, because it is scaled by 0.7 for headroom. Muting brings
  // the volume to 0 but leaves the voices running at their pitch.
  const auto lessHeadroom = FloatNear(0.5f * 0.7f, 1e-6f);
  EXPECT_THAT(device->heard, ElementsAre(Pair(lessHeadroom, 2), Pair(lessHeadroom, 1), Pair(0, 2), Pair(0, 1)));
}

// The left channel of a 16-bit stereo file, as the sound library's file output writes it.
std::vector<std::int16_t> ReadLeftChannel(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  // The header takes 12 bytes, then come chunks of a four-letter name, a four-byte size and the
  // data. Names other than "data" are skipped by their size.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    std::uint32_t size = 0;
    std::memcpy(&size, &bytes[at + 4], 4);
    if (std::string_view{&bytes[at], 4} == "data") {
      // Runs to the end of the file rather than by the chunk's size. A stereo frame takes 4 bytes,
      // of which the first 2 are the left channel.
      std::vector<std::int16_t> left((bytes.size() - at - 8) / 4);
      for (std::size_t i = 0; i < left.size(); ++i) std::memcpy(&left[i], &bytes[at + 8 + 4 * i], 2);
      return left;
    }
    at += 8 + size;
  }
  return {};
}

// Through the sound library's own mixer, into a file in real time: a voice at pitch 1.5 is heard a fifth higher, which
// is what a fever does to the music.
TEST(SoundDevice, PlaysAVoiceHigherAtARaisedPitch) {
  // The process number keeps test processes that run at the same time out of each other's files.
  const auto folder = std::filesystem::temp_directory_path() / ("brawnik-sound-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "sound.conf") << "[general]\nsample-type=int16\nchannels=stereo\nfrequency=44100\n"
                                       << "[wave]\nfile=" << (folder / "heard.wav").string() << "\n";
  setenv("ALSOFT_CONF", (folder / "sound.conf").c_str(), 1);
  setenv("ALSOFT_DRIVERS", "wave", 1);
  {
    TestRuntime runtime;
    std::shared_ptr<SoundDevice> device = OpenSoundDevice();
    if (!device) GTEST_SKIP() << "the sound library has no file output";
    // The device is handed over entirely, so it goes with the runtime at the end of the block,
    // before the file is read.
    runtime.Install<AudioOutput>(std::move(device));
    SoundPlayer& source = Scene::Root().AddChild("Source").Add<SoundPlayer>();
    // At pitch 1.5 the two seconds last 1.33, longer than the one second that is played.
    source.clip = std::make_shared<SoundClip>(
        SoundClip{.instruments = {{.overtones = {{}}}}, .notes = {{.length = 2, .frequency = 440}}, .seconds = 2});
    source.pitch = 1.5f;
    source.Play();
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 1; frame <= 60; ++frame) {
      runtime.Step(1 / 60.0);
      // The library mixes in real time, so the frames must keep to the clock. Waiting for a time
      // counted from the start keeps delays from adding up.
      std::this_thread::sleep_until(start + frame * std::chrono::microseconds(16667));
    }
  }
  const std::vector<std::int16_t> heard = ReadLeftChannel(folder / "heard.wav");
  std::filesystem::remove_all(folder);

  std::vector<std::ptrdiff_t> halfPeriods;
  // The end marks that no crossing has been seen yet, so the stretch before the first one is not
  // measured. Silence counts as not negative and gives no crossings.
  for (auto sample = heard.begin(), crossed = heard.end(); sample + 1 < heard.end(); ++sample) {
    if ((sample[0] < 0) == (sample[1] < 0)) continue;
    if (crossed != heard.end()) halfPeriods.push_back(sample - crossed);
    crossed = sample;
  }
  // A full second at 660 Hz would give about 1320.
  ASSERT_GT(halfPeriods.size(), 500u) << "too little was heard";
  // The median shrugs off a few odd stretches. A half period at 660 Hz is 33.4 samples: 33 gives
  // 668 and 34 gives 649, both within 15, while an unraised 440 Hz would give about 50 samples.
  std::ranges::nth_element(halfPeriods, halfPeriods.begin() + halfPeriods.size() / 2);
  EXPECT_NEAR(44100.0 / 2 / halfPeriods[halfPeriods.size() / 2], 660, 15);
}

}  // namespace
}  // namespace brawnik
