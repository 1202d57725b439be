/*
 * Drives the frame: Step advances the clock once, then raises the phases in the enum's order,
 * guarded so that a throwing handler does not cut the frame short. The constructor connects the
 * scheduler before a service can join, so due routines resume ahead of the other handlers of their
 * phase.
 */
#include "platform/runtime/runtime.h"

#include <utility>

namespace brawnik {

Runtime::Runtime(const RuntimeOptions& options) : clock(options.wallStart), random(options.seed) {
  if (current_) throw std::logic_error("a Runtime exists already");
  current_ = this;
  log.printed = options.printLog;
  At(Phase::Routines).Connect([this] { scheduler.ResumeDue(); });
  At(Phase::EndOfFrame).Connect([this] { scheduler.ResumeAtEndOfFrame(); });
}

Runtime::~Runtime() {
  scheduler.Close();
  OnShutdown.RaiseGuarded();
  while (!services_.empty()) {
    scheduler.Close();  // a destructor may have started a task
    const OwnedService last = services_.back();
    // Off the list first: a service that this destructor installs is then the last and goes next.
    services_.pop_back();
    last.destroy(last.service);
  }
  scheduler.Close();
  current_ = nullptr;
}

void Runtime::Step(double realSeconds) {
  clock.Advance(realSeconds);
  for (const Signal<>& phase : phases_) {
    if (&phase == &At(Phase::FixedStep)) {
      while (clock.TakeFixedStep()) phase.RaiseGuarded();
    } else {
      phase.RaiseGuarded();
    }
  }
}

void Runtime::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  OnPause.RaiseGuarded(paused);
  At(Phase::Commit).RaiseGuarded();
}

void Runtime::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) == focused) return;
  OnFocus.RaiseGuarded(focused);
  At(Phase::Commit).RaiseGuarded();
}

void Runtime::Quit() {
  OnQuit.RaiseGuarded();
  At(Phase::Commit).RaiseGuarded();
}

}  // namespace brawnik
