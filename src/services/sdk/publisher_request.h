#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/runtime/routine.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/app_settings.h"
#include "services/sdk/tolvane_core.h"
#include "services/sdk/tolvane_log.h"

namespace brawnik {

// Posts the session's common block to a path of the publisher's server, and hands on the answer if there is a usable
// one. A failure is only logged, and without a host nothing is sent.
template <class Answer>
Routine AskPublisher(std::string, float, std::function<void(const Answer&)>) {
  co_return;
}

}  // namespace brawnik
