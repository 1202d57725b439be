#pragma once

#include "platform/runtime/cancellation.h"
#include "platform/runtime/routine.h"

namespace brawnik::social {

// A token that is cancelled after some game time, or with its parent. The count ends with this object.
class TimeLimit : public Tracked {
 public:
  TimeLimit(double seconds, const CancelToken& parent) : source_(parent) {
    CallAfter(*this, seconds, [this] {
      ranOut_ = true;
      source_.Cancel();
    });
  }
  TimeLimit(const TimeLimit&) = delete;

  const CancelToken& Token() const { return source_.Token(); }
  bool RanOut() const { return ranOut_; }

 private:
  CancelSource source_;
  bool ranOut_ = false;
};

}  // namespace brawnik::social
