#pragma once

#include <string>

#include "platform/runtime/signal.h"

namespace brawnik {

// The player's web browser: a service. The backend listens to `opened`.
struct Browser {
  // Addresses come from a server, and any other scheme could start a program or open a local file.
  static bool CanOpen(const std::string& url) { return url.starts_with("https://") || url.starts_with("http://"); }

  void Open(const std::string& url) const {
    if (CanOpen(url)) opened(url);
  }

  Signal<const std::string&> opened;
};

}  // namespace brawnik
