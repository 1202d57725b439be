/*
 * Finishes tasks: it records the outcome, then runs the continuations inside the completing call,
 * or drops them when the scheduler is closed.
 */
#include "platform/runtime/task.h"

#include <utility>

#include "platform/runtime/runtime.h"

namespace brawnik::task_detail {

void Outcome::Publish() {
  done = true;
  const auto waiting = std::exchange(continuations, {});
  if (!Runtime::Exists() || Runtime::Current().scheduler.IsClosed()) return;
  for (const auto& continuation : waiting) Guarded(continuation);
}

void Outcome::Wake(Strand& strand) {
  // Weak, so a waiter that is gone by then is skipped.
  continuations.push_back([weak = strand.weak_from_this()] {
    if (const auto waiter = weak.lock()) waiter->Resume();
  });
}

void Outcome::ThrowUnlessSucceeded() const {
  if (!done) throw std::logic_error("asked for the result of a task that is not done");
  if (error) std::rethrow_exception(error);
}

void PromiseBase::Begin(std::coroutine_handle<> frame, Lifetime owner) {
  ownStrand = Runtime::Current().scheduler.Add(frame, std::move(owner));
  strand = ownStrand.get();
}

void PromiseBase::End(Outcome& outcome, bool returned) {
  // The frame is already being destroyed, so the strand must not destroy it again.
  if (ownStrand) ownStrand->Release();
  // A frame destroyed midway has neither value nor error, which makes it a cancellation.
  if (!returned && !outcome.error) outcome.error = std::make_exception_ptr(Cancelled{});
  outcome.Publish();
}

void ReportUnlessCancelled(std::exception_ptr error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const Cancelled&) {
  } catch (...) {
    ReportFault(error);
  }
}

}  // namespace brawnik::task_detail
