#pragma once

#include <string>

#include "platform/runtime/callback.h"
#include "platform/runtime/routine.h"

namespace brawnik::social {

// A plain, unsigned GET of the social host. It tells `onResult` whether the host answered well, and then logs the
// answer or the reason under `logTag`. The remote integer `timeoutKey` limits it, in seconds.
Routine CheckServerHealth(std::string timeoutKey, std::string logTag, Callback<bool> onResult);

}  // namespace brawnik::social
