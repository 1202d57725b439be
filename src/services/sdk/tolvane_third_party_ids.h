#pragma once

#include <string>

#include "platform/runtime/runtime.h"
#include "platform/storage/app_settings.h"

namespace brawnik {

// The game's credentials at the publisher. They are settings, and have no built-in value.
struct TolvaneThirdPartyIds {
  static const std::string& GameId() { return Service<AppSettings>().gameId; }
  static const std::string& GameSecret() { return Service<AppSettings>().gameSecret; }
};

}  // namespace brawnik
