#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/runtime/handle.h"

namespace brawnik {

// How an operation reports back. A caller may leave any callback empty.
template <class... Values>
using Callback = std::function<void(const Values&...)>;
using ErrorCallback = Callback<std::string>;

template <class Signature, class... Args>
void CallIfSet(const std::function<Signature>& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

// Lets a callback without arguments stand where one is given a result.
inline auto IgnoringResult(Callback<> callback) {
  return [callback = std::move(callback)](const auto&...) { CallIfSet(callback); };
}

// Makes a callback that does nothing once `owner` is gone, so that it may safely use the owner.
template <class Function>
auto WhileAlive(const Tracked& owner, Function function) {
  return [lifetime = Lifetime{owner}, function = std::move(function)](const auto&... args) {
    if (!lifetime.Ended()) function(args...);
  };
}

}  // namespace brawnik
