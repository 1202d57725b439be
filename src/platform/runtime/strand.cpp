/*
 * Resumes waiting coroutine chains and ends them. A coroutine parks its innermost frame with a
 * Wait, and Resume continues from that leaf; ending a chain destroys its outermost frame, root_,
 * instead.
 */
#include "platform/runtime/strand.h"

#include <utility>

#include "platform/runtime/runtime.h"

namespace brawnik {
namespace {

// Sums of frame times fall a hair short of the round numbers that they stand for.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

void Strand::Park(std::coroutine_handle<> leaf, Wait wait) {
  leaf_ = leaf;
  wait_ = wait;
  parkedInFrame_ = Clock::Frame();
}

void Strand::Resume() {
  if (Ended() || Runtime::Current().scheduler.IsClosed()) return;
  const auto keepAlive = shared_from_this();
  if (!owner_.Ended()) {
    wait_ = {};
    running_ = true;
    leaf_.resume();
    running_ = false;
  }
  // A task's frame may have freed itself during the resume; Release then left root_ null, and
  // done() must not be asked.
  if (root_ && (root_.done() || stopping_ || owner_.Ended())) Stop();
}

void Strand::Stop() {
  stopping_ = true;
  // A running frame cannot be destroyed under itself, so Resume does it once the coroutine
  // suspends.
  if (!root_ || running_) return;
  const auto keepAlive = shared_from_this();
  std::exchange(root_, nullptr).destroy();
}

bool Strand::IsDue() const {
  // Without this, a strand started by another one during the loop could step twice in one frame.
  if (parkedInFrame_ == Clock::Frame()) return false;
  switch (wait_.kind) {
    case Wait::Kind::Frame:
      return true;
    case Wait::Kind::GameTime:
      return Clock::GameTime() + kTimeTolerance >= wait_.time;
    case Wait::Kind::RealTime:
      return Clock::RealTime() + kTimeTolerance >= wait_.time;
    case Wait::Kind::Condition:
      return (*wait_.condition)();
    // Wakeup and EndOfFrame are resumed from elsewhere, never by polling.
    default:
      return false;
  }
}

std::shared_ptr<Strand> Scheduler::Add(std::coroutine_handle<> root, Lifetime owner) {
  return strands_.emplace_back(std::make_shared<Strand>(root, std::move(owner)));
}

// The loops count, because a resumed strand may add others.
void Scheduler::ResumeDue() {
  for (std::size_t i = 0; i < strands_.size(); ++i) {
    Strand& strand = *strands_[i];
    if (strand.Ended()) continue;
    try {
      if (strand.owner_.Ended() || strand.IsDue()) strand.Resume();
    } catch (...) {
      ReportFault(std::current_exception());
      strand.Stop();
    }
  }
  std::erase_if(strands_, [](const auto& strand) { return strand->Ended(); });
}

void Scheduler::ResumeAtEndOfFrame() {
  for (std::size_t i = 0, count = strands_.size(); i < count; ++i) {
    if (strands_[i]->wait_.kind == Wait::Kind::EndOfFrame) strands_[i]->Resume();
  }
}

void Scheduler::Close() {
  closed_ = true;
  // Destroying a frame may add strands, so this goes on until none is left.
  while (!strands_.empty()) {
    const auto strand = std::move(strands_.back());
    strands_.pop_back();
    strand->Stop();
  }
}

}  // namespace brawnik
