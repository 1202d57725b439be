#pragma once

#include "platform/runtime/signal.h"

namespace brawnik::social {

// What happened to the local player's membership. TeamService raises one set, and TeamManager passes it on in another.
struct TeamEvents : Tracked {
  Signal<> joined;
  Signal<> left;
  Signal<> created;
};

}  // namespace brawnik::social
