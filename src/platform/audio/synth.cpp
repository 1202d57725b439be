/*
 * Renders a SoundClip into stereo samples, block by block, as they are asked for. Next calls
 * RenderBlock, which starts the notes that are due, mixes overtones and noise under each note's
 * envelope, drops finished notes, and adds the echo. position_ counts the samples made so far and
 * is the clock for all of it. Oscillator and filter states live in each SoundingNote, while the
 * noise generator and the echo line are shared by the whole clip.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace brawnik {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSampleTime = 1.f / Synth::kSampleRate;
constexpr float kVibratoRate = 5.5f;       // hertz
constexpr float kHighestOvertone = 12000;  // hertz; above it a tone is only harsh, and aliases when the pitch is raised
constexpr float kInaudible = 1e-4f;
constexpr float kClipFadeOut = 0.03f;  // seconds

// After 0.1 seconds, a half-life of 0.05 leaves a quarter.
float Remaining(float seconds, float halfLife) { return halfLife > 0 ? std::exp2(-seconds / halfLife) : 1; }

// The coefficient of a one-pole filter that lets through what is below the frequency.
float Smoothing(float frequency) { return 1 - std::exp(-kTurn * frequency * kSampleTime); }

// Starts and ends at zero, which is what keeps a note from clicking.
float Envelope(const Instrument& instrument, const Note& note, float age) {
  // Above 1 until the note's length is over, hence the clamp. Halfway through the release it is
  // 0.5, which squared leaves a quarter of the gain.
  const float fading = Clamp01(1 - (age - note.length) / instrument.release);
  return note.gain * Clamp01(age / instrument.attack) * fading * fading;
}

float Frequency(const Instrument& instrument, const Note& note, float age) {
  const float slide = instrument.slide * Remaining(age, instrument.slideHalfLife);
  // Vibrato swells to its full depth over the first quarter of a second.
  const float vibrato = instrument.vibrato * Clamp01(age * 4) * std::sin(kTurn * kVibratoRate * age);
  return note.frequency * std::exp2((slide + vibrato) / 12);
}

}  // namespace

// The lengths are read from clip_, not from the moved-from parameter, so clip_ must be declared
// before them in the class.
Synth::Synth(SharedClip clip)
    : clip_(std::move(clip)),
      length_(Saturate<int>(clip_->seconds * kSampleRate)),
      echoLine_(Saturate<int>(clip_->echoDelay * kSampleRate)) {}

std::vector<Vec2> Synth::Next(int wanted) {
  // Rounds up to whole blocks, so the result can be longer than wanted: were kBlock 64, a request
  // for 100 would give 128. Once the clip is over the result is empty.
  const int blocks = (std::clamp(length_ - position_, 0, wanted) + kBlock - 1) / kBlock;
  std::vector<Vec2> samples(blocks * kBlock);
  for (int block = 0; block < blocks; ++block) RenderBlock(std::span{samples}.subspan(block * kBlock).first<kBlock>());
  return samples;
}

void Synth::RenderBlock(std::span<Vec2, kBlock> output) {
  // Notes start on block boundaries: one that falls due inside a block waits for the next.
  for (; nextNote_ < clip_->notes.size() && clip_->notes[nextNote_].start <= position_ * kSampleTime; ++nextNote_) {
    const Note& note = clip_->notes[nextNote_];
    // The pointer stays valid because clip_ keeps the notes alive.
    SoundingNote& started = sounding_.emplace_back(SoundingNote{.note = &note});
    // Each phase starts at (gain, 0), so the sine, read from the imaginary part, starts at 0.
    for (const Overtone& overtone : InstrumentOf(note).overtones) started.phases.emplace_back(overtone.gain);
  }

  std::array<float, kBlock> sent{};
  for (SoundingNote& sounding : sounding_) {
    const Note& note = *sounding.note;
    std::array<float, kBlock> wave{};
    AddOvertones(sounding, wave);
    AddNoise(sounding, wave);
    // The envelope is worked out only at the block's two edges and blended in between.
    const float from = Envelope(InstrumentOf(note), note, sounding.age * kSampleTime);
    sounding.age += kBlock;
    const float to = Envelope(InstrumentOf(note), note, sounding.age * kSampleTime);
    // The centre plays at full level on both sides; a pan of 0.5 halves the left and leaves the
    // right at 1.
    const Vec2 sides{std::min(1.f, 1 - note.pan), std::min(1.f, 1 + note.pan)};
    for (int i = 0; i < kBlock; ++i) {
      const float sample = wave[i] * Mix(from, to, static_cast<float>(i) / kBlock);
      output[i] += sample * sides;
      sent[i] += sample * note.echo;
    }
  }
  std::erase_if(sounding_, [this](const SoundingNote& sounding) {
    return sounding.age * kSampleTime >= sounding.note->length + InstrumentOf(*sounding.note).release;
  });

  // Must come before the loop below, which moves position_ on, as the echo line is indexed from
  // the block's start.
  AddEcho(sent, output);
  // Ramps the last kClipFadeOut seconds down to 0, cutting off any echo still sounding; samples
  // past the end are multiplied by 0.
  for (Vec2& sample : output) sample *= Clamp01((length_ - ++position_) * kSampleTime / kClipFadeOut);
}

// Each overtone is a point that circles the origin and spirals in: one multiplication a sample.
void Synth::AddOvertones(SoundingNote& sounding, std::span<float, kBlock> wave) const {
  const Instrument& instrument = InstrumentOf(*sounding.note);
  // The pitch is held for a whole block, so slide and vibrato move in steps of kBlock samples.
  const float fundamental = Frequency(instrument, *sounding.note, sounding.age * kSampleTime);
  for (size_t index = 0; index < sounding.phases.size(); ++index) {
    const Overtone& overtone = instrument.overtones[index];
    float x = sounding.phases[index].real(), y = sounding.phases[index].imag();
    // The limit uses the note's written frequency, so slide or vibrato cannot switch an overtone
    // on or off midway. At 4000 Hz a ratio of 4 is left out.
    if (x * x + y * y < kInaudible * kInaudible || sounding.note->frequency * overtone.ratio > kHighestOvertone)
      continue;
    const std::complex<float> step =
        std::polar(Remaining(kSampleTime, overtone.halfLife), kTurn * fundamental * overtone.ratio * kSampleTime);
    for (float& sample : wave) {
      sample += y;
      const float turnedX = x * step.real() - y * step.imag();
      y = x * step.imag() + y * step.real();
      x = turnedX;
    }
    sounding.phases[index] = {x, y};
  }
}

void Synth::AddNoise(SoundingNote& sounding, std::span<float, kBlock> wave) {
  const NoiseBand& band = InstrumentOf(*sounding.note).noise;
  float level = band.gain * Remaining(sounding.age * kSampleTime, band.halfLife);
  if (level < kInaudible) return;
  const float fall = Remaining(kSampleTime, band.halfLife);
  const float high = Smoothing(band.highest), low = Smoothing(band.lowest);
  for (float& sample : wave) {
    noise_ = noise_ * 1664525 + 1013904223;
    float value = static_cast<std::int32_t>(noise_) * 0x1p-31f;
    // Each stage filters the result of the one before, which makes the upper edge steeper.
    for (float& stage : sounding.belowHighest) value = stage += high * (value - stage);
    sounding.belowLowest += low * (value - sounding.belowLowest);
    // Taking away what lies below the lowest frequency leaves the band between the two.
    sample += level * (value - sounding.belowLowest);
    level *= fall;
  }
}

// The echo answers from the left, then from the right, a little duller each time.
void Synth::AddEcho(std::span<const float, kBlock> sent, std::span<Vec2, kBlock> output) {
  // Without a delay the line is empty, and the modulo below would divide by zero.
  if (echoLine_.empty()) return;
  constexpr float kDulling = 0.4f;
  constexpr float kAboveDenormal = 1e-12f;  // a tail that decays for ever gets slow to compute
  for (int i = 0; i < kBlock; ++i) {
    // The slot is read, then overwritten, so what is stored now returns one line length later.
    Vec2& delayed = echoLine_[(position_ + i) % echoLine_.size()];
    output[i] += delayed;
    echoTone_ += kDulling * (sent[i] + delayed.y * clip_->echoFeedback + kAboveDenormal - echoTone_);
    // The left value crosses to the right, and the right one feeds the left through echoTone_.
    // With a feedback of 0.5, a 1 comes back as left 1, right 0.5, left 0.25, before dulling.
    delayed = {echoTone_, delayed.x * clip_->echoFeedback};
  }
}

}  // namespace brawnik
