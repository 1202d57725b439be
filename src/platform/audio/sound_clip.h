#pragma once

#include <memory>
#include <string>
#include <vector>

namespace brawnik {

// One sine wave of an instrument's tone.
struct Overtone {
  float ratio = 1;  // of the note's frequency
  float gain = 1;
  float halfLife = 0;  // seconds in which it falls to half; 0 holds it
};

// Noise between two frequencies: the body of a drum, a shaker or a breath.
struct NoiseBand {
  float gain = 0;
  float lowest = 0, highest = 0;  // hertz
  float halfLife = 0;
};

struct Instrument {
  std::vector<Overtone> overtones;
  NoiseBand noise;
  float attack = 0.004f;  // seconds
  float release = 0.05f;  // seconds of fading after the note's end
  float slide = 0;        // semitones above the note at which it starts
  float slideHalfLife = 0.02f;
  float vibrato = 0;  // semitones
};

struct Note {
  float start = 0, length = 0;  // seconds
  float frequency = 0;
  float gain = 1;
  float pan = 0;   // -1 left to 1 right
  float echo = 0;  // the share of it that is sent to the echo
  int instrument = 0;
};

// A sound as its score: no samples are kept, a Synth makes them while it plays.
struct SoundClip {
  std::vector<Instrument> instruments;
  std::vector<Note> notes;  // in order of start
  float echoDelay = 0;      // seconds
  float echoFeedback = 0;
  float seconds = 0;  // until the last note and its echo have died away
};

using SharedClip = std::shared_ptr<const SoundClip>;

// Reads a recipe ("sounds/effects/lift.json"); docs/sounds.md describes the notation. A fault throws, naming the file.
SharedClip LoadSoundClip(const std::string& asset);

}  // namespace brawnik
