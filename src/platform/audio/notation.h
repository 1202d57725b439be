#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/sound_clip.h"

namespace brawnik {

using Phrases = std::map<std::string, std::string>;

// Reads a line of notes such as "C4 - . e4+G4 chorus" (see docs/sounds.md), one word every `step` seconds. Each note
// is a copy of `voice` with its own start, length and frequency. Throws std::runtime_error naming a word it cannot
// read.
std::vector<Note> ReadNotes(const std::string& line, const Phrases& phrases, const Note& voice, float step);

}  // namespace brawnik
