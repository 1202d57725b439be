// Waiting for the network in a test. The frames run here take no time on the runtime's clocks, so no time-out fires
// however slow the machine is; a test that wants one steps the runtime itself.
#pragma once

#include <functional>

#include "platform/runtime/task.h"

namespace brawnik {

// Throws when the condition is still false after two minutes.
void PumpUntil(const std::function<bool()>& condition);

// Until no HTTP exchange is under way, those that the answers set off included.
void PumpUntilIdle();

// Gives the task's result, or throws its exception.
template <class T>
T PumpUntilDone(const Task<T>& task) {
  PumpUntil([&] { return task.IsDone(); });
  return task.Result();
}

}  // namespace brawnik
