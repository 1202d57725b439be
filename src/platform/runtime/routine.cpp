/*
 * Launches a coroutine on a strand of the scheduler and hands out weak handles to it, which read
 * as false and stop nothing once the strand is gone.
 */
#include "platform/runtime/routine.h"

#include "platform/runtime/runtime.h"

namespace brawnik {
namespace {

Routine DelayedCall(double seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}

}  // namespace

Running::operator bool() const {
  const auto strand = strand_.lock();
  return strand && !strand->Ended();
}

void Running::Stop() const {
  if (const auto strand = strand_.lock()) strand->Stop();
}

void Routine::promise_type::unhandled_exception() {
  error = std::current_exception();
  // An awaiting coroutine gets the error from await_resume instead.
  if (!awaited) ReportFault(error);
}

Running Routine::Launch(const Tracked& owner, const std::function<void(Running)>& onStart) && {
  const auto strand = Runtime::Current().scheduler.Add(frame_, Lifetime{owner});
  // The strand now owns the frame; keeping it here too would destroy it twice.
  std::exchange(frame_, nullptr).promise().strand = strand.get();
  const Running running{strand};
  if (onStart) onStart(running);
  strand->Resume();
  return running;
}

Running CallAfter(const Tracked& owner, double seconds, std::function<void()> call) {
  return DelayedCall(seconds, std::move(call)).Launch(owner);
}

}  // namespace brawnik
