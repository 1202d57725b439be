// What the layers of the inbox and the teams do with a failure: each logs a line, and then passes it on, wraps it or
// gives a harmless result.
#pragma once

#include <exception>
#include <string>
#include <type_traits>

#include "platform/runtime/task.h"
#include "social/core/exceptions.h"
#include "social/core/tagged_log.h"

namespace brawnik::social {

// The task that `start` makes. A failure to make it is thrown on; the task's own failure is left to whoever awaits it.
template <class Start>
auto Starting(TaggedLog log, const std::string& errorText, Start start) {
  try {
    return start();
  } catch (...) {
    log.Failure(errorText);
    throw;
  }
}

// The result of the task that `start` makes; any failure becomes the cause of a `Wrapper` that says `failureText`.
// `start` is called before the first wait, so it may refer to the caller's arguments.
template <class Wrapper, class Start>
std::invoke_result_t<Start> Wrapping(TaggedLog log, std::string errorText, std::string failureText, Start start) {
  try {
    co_return co_await start();
  } catch (...) {
    log.Failure(errorText);
    throw Wrapper(failureText, std::current_exception());
  }
}

// The operation's result; after any failure, a default one.
template <class T>
Task<T> OrNeutral(Task<T> operation, TaggedLog log, std::string errorText) {
  try {
    co_return co_await operation;
  } catch (...) {
    log.Failure(errorText);
    co_return T();
  }
}

// Whether a service carried the operation out. A failure that no service has wrapped is passed on.
template <class T>
Task<bool> Succeeds(Task<T> operation, TaggedLog log, std::string errorText) {
  try {
    co_await operation;
    co_return true;
  } catch (const ExceptionWithCause&) {
    log.Failure(errorText);
    co_return false;
  }
}

}  // namespace brawnik::social
