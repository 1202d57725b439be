/*
 * Turns a line of notation into timed notes. ExpandInto first flattens phrases into a list of
 * steps, then ReadNotes walks that list, letting Named work out the frequency and loudness of each
 * note. A word's place in the flattened list, not in the line, sets its time.
 */
#include "platform/audio/notation.h"

#include <cctype>
#include <cmath>
#include <ranges>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace brawnik {
namespace {

constexpr int kDeepestPhrase = 8;
constexpr float kSoftNote = 0.5f;

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> words;
  for (const auto word : std::views::split(text, separator)) {
    // Dropping empty words allows repeated spaces, and lets Named call front() and back().
    if (!word.empty()) words.emplace_back(word.begin(), word.end());
  }
  return words;
}

// Phrases may use phrases, down to kDeepestPhrase levels; going deeper is taken for a cycle. Bar
// lines are dropped here and so take no time.
void ExpandInto(std::vector<std::string>& steps, const std::string& line, const Phrases& phrases, int depth) {
  for (std::string& word : Split(line, ' ')) {
    if (const auto phrase = phrases.find(word); phrase != phrases.end()) {
      if (depth == kDeepestPhrase) throw std::runtime_error(fmt::format("the phrase \"{}\" contains itself", word));
      ExpandInto(steps, phrase->second, phrases, depth + 1);
    } else if (word != "|") {
      steps.push_back(std::move(word));
    }
  }
}

Note Named(const std::string& name, Note note) {
  // A letter's index is its semitone above C; the spaces stand where the sharps are.
  constexpr std::string_view kOctave = "C D EF G A B";
  const auto letter = static_cast<unsigned char>(name.front()), octave = static_cast<unsigned char>(name.back());
  const size_t semitone = kOctave.find(static_cast<char>(std::toupper(letter)));
  const bool sharp = name.size() == 3 && name[1] == '#';
  if (semitone == kOctave.npos || name.size() != (sharp ? 3u : 2u) || !std::isdigit(octave)) {
    throw std::runtime_error(fmt::format("\"{}\" is neither a note nor a phrase", name));
  }
  // A is semitone 9, so A4 gives 0 and 440 Hz, while C4 gives -9 and about 261.6 Hz.
  const int aboveA4 = 12 * (octave - '4') + static_cast<int>(semitone) + sharp - 9;
  note.frequency = 440 * std::exp2(aboveA4 / 12.f);
  if (std::islower(letter)) note.gain *= kSoftNote;
  return note;
}

}  // namespace

std::vector<Note> ReadNotes(const std::string& line, const Phrases& phrases, const Note& voice, float step) {
  std::vector<std::string> steps;
  ExpandInto(steps, line, phrases, 0);

  std::vector<Note> notes;
  size_t firstHeld = 0;
  for (size_t index = 0; index < steps.size(); ++index) {
    if (steps[index] != "-") firstHeld = notes.size();
    if (steps[index] != "-" && steps[index] != ".") {
      for (const std::string& name : Split(steps[index], '+'))
        notes.emplace_back(Named(name, voice)).start = index * step;
    }
    // Notes from firstHeld on are still sounding. In "C4 - . e4+G4" with a step of 1, C4 reaches
    // length 2, the rest moves firstHeld past it, and the last two both start at 3.
    for (Note& held : notes | std::views::drop(firstHeld)) held.length += step;
  }
  return notes;
}

}  // namespace brawnik
