#pragma once

#include "platform/runtime/signal.h"

namespace brawnik::social {

// The service that holds the events shared by every Tournament and every TournamentResult.
struct TournamentEvents {
  Signal<> joined;
  Signal<int, int> claimed;
};

}  // namespace brawnik::social
