#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/handle.h"

// The machinery under Routine and Task. Game code needs only routine.h and task.h.
namespace brawnik {

struct Wait {
  enum class Kind { Wakeup, Frame, GameTime, RealTime, Condition, EndOfFrame };

  Kind kind = Kind::Wakeup;
  double time = 0;
  const std::function<bool()>* condition = nullptr;  // lives in the waiting coroutine
};

// One chain of coroutines, each awaiting the next, that waits and is resumed as a whole. It owns the outermost.
class Strand : public std::enable_shared_from_this<Strand> {
 public:
  Strand(std::coroutine_handle<> root, Lifetime owner) : root_(root), leaf_(root), owner_(std::move(owner)) {}

  bool Ended() const { return !root_ || stopping_; }

  void Park(std::coroutine_handle<> leaf, Wait wait);
  void Resume();
  // Called from inside the strand, it takes effect at the next wait.
  void Stop();
  // For an outermost coroutine that frees itself.
  void Release() { root_ = nullptr; }

 private:
  friend class Scheduler;
  bool IsDue() const;

  std::coroutine_handle<> root_, leaf_;
  Lifetime owner_;
  Wait wait_;
  std::int64_t parkedInFrame_ = 0;
  bool running_ = false, stopping_ = false;
};

// What every promise of ours starts with.
struct StrandPromise {
  Strand* strand = nullptr;
};

// Holds every strand, and resumes them in the order in which they were started.
class Scheduler {
 public:
  std::shared_ptr<Strand> Add(std::coroutine_handle<> root, Lifetime owner);
  void ResumeDue();
  void ResumeAtEndOfFrame();
  // Ends every strand. From here on none is resumed.
  void Close();
  bool IsClosed() const { return closed_; }

 private:
  std::vector<std::shared_ptr<Strand>> strands_;
  bool closed_ = false;
};

}  // namespace brawnik
