#pragma once

#include <string>
#include <vector>

namespace brawnik {

// A key of the game, as docs/keys.md lists it. That page is the one list of keys, and the tests read it.
struct DocumentedKey {
  enum class Place { Store, EarlyStore, Remote };

  Place place;
  std::string name;
  std::string type;     // "integer", "float", "flag", "text", "number as text" or "JSON"
  std::string example;  // for JSON
};

// Without those of the social client, which the game never starts.
std::vector<DocumentedKey> DocumentedKeys();

}  // namespace brawnik
