// The ways in which the team layers turn a failure into an error line and a harmless result.
#pragma once

#include <exception>
#include <string>

#include "platform/runtime/task.h"
#include "social/core/exceptions.h"
#include "social/core/tagged_log.h"

namespace brawnik::social {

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

// Whether the team service carried the operation out. A failure that is not the service's is passed on.
template <class T>
Task<bool> Succeeds(Task<T> operation, TaggedLog log, std::string errorText) {
  try {
    co_await operation;
    co_return true;
  } catch (const TeamOperationException&) {
    log.Failure(errorText);
    co_return false;
  }
}

}  // namespace brawnik::social
