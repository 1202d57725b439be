/*
 * Reads the page of keys in one walk over its lines, remembering the section it is in and the key
 * last named at the start of a line. Table rows become entries at once, while indented lines
 * gather in a map by section and key. The two are joined only after the walk, so an example may
 * stand above or below its row.
 */
#include "documented_keys.h"

#include <map>
#include <optional>
#include <sstream>

#include "platform/storage/files.h"
#include "platform/storage/number_text.h"

namespace brawnik {
namespace {

using Place = DocumentedKey::Place;

constexpr int kGiants = 5;

// A leading separator gives an empty first part and a trailing one adds nothing: "|a|b|" gives "",
// "a" and "b". Hence ReadRow counts its cells from 1.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

std::optional<Place> PlaceOf(const std::string& heading) {
  if (heading == "## Stored keys") return Place::Store;
  if (heading == "## Stored keys of early versions") return Place::EarlyStore;
  if (heading == "## Remote keys") return Place::Remote;
  return std::nullopt;
}

// | `name`, `name` | type | ...
void ReadRow(const std::string& row, Place place, std::vector<DocumentedKey>& keys) {
  const std::vector<std::string> cells = Split(row, '|'), words = Split(cells.at(1), '`');
  const std::string type(Trimmed(cells.at(2)));
  // Cut at the backticks, the names are the odd parts and the commas between them the even ones.
  for (std::size_t i = 1; i < words.size(); i += 2) {
    const std::size_t number = words[i].find("<giant>");
    if (number == std::string::npos) {
      keys.push_back({place, words[i], type});
      continue;
    }
    for (int giant = 0; giant < kGiants; ++giant)
      keys.push_back({place, words[i].substr(0, number) + std::to_string(giant), type});
  }
}

}  // namespace

// An example is the indented block below a line that begins with the key.
std::vector<DocumentedKey> DocumentedKeys() {
  std::vector<DocumentedKey> keys;
  std::map<std::pair<Place, std::string>, std::string> examples;
  std::optional<Place> place;
  std::string subject;
  for (const std::string& line : Split(ReadFile(BRAWNIK_KEYS_DOCUMENT), '\n')) {
    if (line.starts_with("## ")) place = PlaceOf(line);
    // Text under a heading that PlaceOf does not know is skipped until a known one follows.
    if (!place) continue;
    if (line.starts_with("| `")) ReadRow(line, *place, keys);
    if (line.starts_with('`')) subject = Split(line, '`').at(1);
    if (line.starts_with("    ")) examples[{*place, subject}] += line;
  }
  for (DocumentedKey& key : keys) key.example = examples[{key.place, key.name}];
  return keys;
}

}  // namespace brawnik
