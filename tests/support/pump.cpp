/*
 * Keeps stepping the current runtime by zero seconds until a condition holds, with a short sleep
 * between steps so that waiting doesn't take a whole core.
 */
#include "support/pump.h"

#include <chrono>
#include <thread>

#include "platform/net/http_client.h"
#include "platform/runtime/runtime.h"

namespace brawnik {

using namespace std::chrono_literals;

void PumpUntil(const std::function<bool()>& condition) {
  // Measured on the real steady clock, because steps of zero seconds never move the runtime's own.
  const auto deadline = std::chrono::steady_clock::now() + 2min;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("What the test waits for never came");
    std::this_thread::sleep_for(500us);
    Runtime::Current().Step(0);
  }
}

void PumpUntilIdle() {
  PumpUntil([] { return Service<HttpClient>().IsIdle(); });
}

}  // namespace brawnik
