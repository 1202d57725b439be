#pragma once

#include <complex>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/runtime/math.h"

namespace brawnik {

// Plays one clip from its start to its end, a slice at a time, so that even a long piece costs a frame next to nothing.
// The samples do not depend on how the slices are cut.
class Synth {
 public:
  static constexpr int kSampleRate = 44100;

  explicit Synth(SharedClip clip);

  bool Ended() const { return position_ >= length_; }

  // The next samples, left in x and right in y: at least `wanted` of them, except at the clip's end.
  std::vector<Vec2> Next(int wanted);

 private:
  // Pitch and loudness are worked out once a block, and loudness glides between the blocks.
  static constexpr int kBlock = 64;

  struct SoundingNote {
    const Note* note;
    int age = 0;                              // in samples
    std::vector<std::complex<float>> phases;  // one an overtone; their lengths are the overtones' levels
    float belowHighest[2] = {}, belowLowest = 0;
  };

  void RenderBlock(std::span<Vec2, kBlock> output);
  void AddOvertones(SoundingNote& sounding, std::span<float, kBlock> wave) const;
  void AddNoise(SoundingNote& sounding, std::span<float, kBlock> wave);
  void AddEcho(std::span<const float, kBlock> sent, std::span<Vec2, kBlock> output);
  const Instrument& InstrumentOf(const Note& note) const { return clip_->instruments[note.instrument]; }

  SharedClip clip_;
  int position_ = 0, length_;
  size_t nextNote_ = 0;
  std::vector<SoundingNote> sounding_;
  std::vector<Vec2> echoLine_;
  float echoTone_ = 0;
  // Noise has its own generator, so that a run with sound draws the same game as one without.
  std::uint32_t noise_ = 1;
};

}  // namespace brawnik
