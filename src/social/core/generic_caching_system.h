#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/runtime/callback.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/fault.h"

namespace brawnik::social {

// Keeps one fetched value for a number of seconds, and merges the requests for it into one fetch.
// It must be owned by a shared_ptr: a fetch under way keeps it alive. Any callback may call back into it.
template <class T>
class GenericCachingSystem : public std::enable_shared_from_this<GenericCachingSystem<T>> {
 public:
  using Response = Callback<std::shared_ptr<T>>;
  // Calls exactly one of its arguments when it is done.
  using Fetch = std::function<void(Response deliver, ErrorCallback report)>;

  GenericCachingSystem(Fetch dataRequestAction, int cachingIntervalSeconds, std::shared_ptr<T> initValues = nullptr)
      : dataRequestAction(std::move(dataRequestAction)),
        cachingIntervalSeconds(cachingIntervalSeconds),
        cachedData(std::move(initValues)),
        lastCachingDateTime(Clock::Now()) {}

  // A fresh value is handed over within the call. Only the caller who started a fetch hears of its failure; every
  // caller, that one included, is then served by the next fetch that succeeds.
  void GetData(Response response, ErrorCallback onError = {}) {
    if (IsFresh()) return response(std::shared_ptr<T>{cachedData});
    waitingResponses.push_back(std::move(response));
    if (std::exchange(requestInProgress, true)) return;

    const auto self = this->shared_from_this();
    const Response deliver = [self](const std::shared_ptr<T>& value) { self->Deliver(value); };
    const ErrorCallback report = [self, onError](const std::string& error) {
      self->requestInProgress = false;
      CallIfSet(onError, error);
    };
    CallIfSet(dataRequestAction, deliver, report);
  }

  // Forgets the value, and drops the waiting callers without a call.
  void ClearCache() {
    cachedData.reset();
    requestInProgress = false;
    lastCachingDateTime = {};
    waitingResponses.clear();
  }

 private:
  bool IsFresh() const {
    return cachedData && Clock::Now().SecondsSince(lastCachingDateTime) <= cachingIntervalSeconds;
  }

  void Deliver(const std::shared_ptr<T>& value) {
    lastCachingDateTime = Clock::Now();
    cachedData = value;
    requestInProgress = false;
    for (const Response& waiter : std::exchange(waitingResponses, {})) Guarded([&] { CallIfSet(waiter, value); });
  }

  const Fetch dataRequestAction;
  const int cachingIntervalSeconds;
  std::shared_ptr<T> cachedData;
  DateTime lastCachingDateTime;
  std::vector<Response> waitingResponses;
  bool requestInProgress = false;
};

}  // namespace brawnik::social
