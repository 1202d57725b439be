/*
 * Builds a SoundClip from a JSON recipe and the shared set of instruments. Each Track reads its
 * notes in beats; Recipe then converts them to seconds, gives them an instrument index, and merges
 * them into one list ordered by start. The clip's length is gathered along the way and finally
 * extended for the echo.
 */
#include "platform/audio/sound_clip.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/audio/notation.h"
#include "platform/storage/assets.h"
#include "platform/storage/json.h"

namespace brawnik {

static void MapPositive(JsonMapper& json, std::string_view key, float& value) {
  json(key, value);
  // Written as a negation so that NaN fails too.
  if (!(value > 0)) json.Fail(key, "must be above 0");
}

static void MapJson(JsonMapper& json, Overtone& overtone) {
  MapPositive(json, "ratio", overtone.ratio);
  json("gain", overtone.gain);
  json("halfLife", overtone.halfLife);
}

static void MapJson(JsonMapper& json, NoiseBand& noise) {
  json("gain", noise.gain);
  MapPositive(json, "lowest", noise.lowest);
  MapPositive(json, "highest", noise.highest);
  json("halfLife", noise.halfLife);
}

static void MapJson(JsonMapper& json, Instrument& instrument) {
  json("overtones", instrument.overtones);
  json("noise", instrument.noise);
  // Attack and release are divisors in the synth's envelope, so neither may be 0.
  MapPositive(json, "attack", instrument.attack);
  MapPositive(json, "release", instrument.release);
  json("slide", instrument.slide);
  // A half-life of 0 would mean no decay, and the note would never slide to its own pitch.
  MapPositive(json, "slideHalfLife", instrument.slideHalfLife);
  json("vibrato", instrument.vibrato);
}

namespace {

constexpr int kAudibleEchoes = 3;

struct Orchestra {
  std::map<std::string, Instrument> instruments;

  void MapJson(JsonMapper& json) { json.Required("instruments", instruments); }
};

// Its notes are timed in beats.
struct Track {
  std::string instrument;
  std::vector<Note> notes;

  void MapJson(JsonMapper& json) {
    Note voice;
    float step = 1;
    Phrases phrases;
    std::string line;
    json.Required("instrument", instrument);
    json("gain", voice.gain);
    json("pan", voice.pan);
    json("echo", voice.echo);
    MapPositive(json, "step", step);
    json("phrases", phrases);
    json.Required("notes", line);
    // A word that cannot be read becomes a failure of the "notes" key.
    try {
      notes = ReadNotes(line, phrases, voice, step);
    } catch (const std::runtime_error& error) {
      json.Fail("notes", error.what());
    }
  }
};

struct Recipe {
  Orchestra orchestra;
  SoundClip clip;

  void MapJson(JsonMapper& json) {
    // Tempo starts at 0, a value that MapPositive rejects, since the beat is found by dividing by
    // it.
    float tempo = 0, echoBeats = 0;
    std::vector<Track> tracks;
    MapPositive(json, "tempo", tempo);
    json("echoBeats", echoBeats);
    json("echoFeedback", clip.echoFeedback);
    json.Required("tracks", tracks);
    if (echoBeats < 0) json.Fail("echoBeats", "must not be below 0");

    // At a tempo of 120 a beat lasts 0.5 seconds, so a step of 0.5 beats takes 0.25.
    const float beat = 60 / tempo;
    for (const Track& track : tracks) {
      if (!orchestra.instruments.contains(track.instrument))
        json.Fail("tracks", "unknown instrument " + track.instrument);
      Add(track, beat);
    }
    // The synth walks the notes once and stops at the first that is not yet due, so they must be
    // in order of start. Being stable, the sort keeps notes with the same start in track order.
    std::ranges::stable_sort(clip.notes, {}, &Note::start);
    clip.echoDelay = echoBeats * beat;
    // Has to follow the loop, which finds the end of the last note. A delay of 0.25 seconds adds
    // 0.75.
    clip.seconds += kAudibleEchoes * clip.echoDelay;
  }

  void Add(const Track& track, float beat) {
    // Each track appends its own copy of the instrument, even if another track uses the same one,
    // so its index is always the last.
    const Instrument& instrument = clip.instruments.emplace_back(orchestra.instruments.at(track.instrument));
    for (Note note : track.notes) {
      note.start *= beat;
      note.length *= beat;
      note.instrument = static_cast<int>(clip.instruments.size()) - 1;
      clip.notes.push_back(note);
      // A note at 1 second, 0.5 long with a release of 0.05, needs the clip to last 1.55 seconds.
      clip.seconds = std::max(clip.seconds, note.start + note.length + instrument.release);
    }
  }
};

}  // namespace

SharedClip LoadSoundClip(const std::string& asset) {
  // The instruments must be there before the recipe is read, because Recipe::MapJson looks them
  // up.
  Recipe recipe{.orchestra = LoadAsset<Orchestra>("sounds/instruments.json")};
  ReadJsonFile(AssetPath(asset), recipe);
  return std::make_shared<const SoundClip>(std::move(recipe.clip));
}

}  // namespace brawnik
