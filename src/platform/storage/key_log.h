#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/runtime/runtime.h"

namespace brawnik {

// The keys that a run has asked for or written. Nothing is noted unless this service is installed, as it is by the
// test that holds docs/keys.md against the game.
struct KeyLog {
  static void NoteStored(std::string_view key) {
    if (KeyLog* const log = FindService<KeyLog>()) log->stored.emplace(key);
  }
  static void NoteRemote(std::string_view key) {
    if (KeyLog* const log = FindService<KeyLog>()) log->remote.emplace(key);
  }

  std::set<std::string> stored, remote;
};

}  // namespace brawnik
