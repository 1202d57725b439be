/*
 * Runs timed entries against its own clock. Entries stay sorted by start, so OnFrame can stop at
 * the first still to come. Each is done once its end has passed and then rests until Rewind, on
 * Play or at the next loop.
 */
#include "platform/animation/timeline.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "platform/runtime/clock.h"

namespace brawnik {

Timeline& Timeline::Span(float start, float end, Ease ease, std::function<void(float)> apply) {
  Add({start, end, [=](float time) { apply(EasedFraction(ease, time)); }, true});
  return *this;
}

Timeline& Timeline::At(float time, std::function<void()> call) {
  Add({time, time, [=](float) { call(); }, false});
  return *this;
}

void Timeline::Add(Entry entry) {
  const auto place = std::ranges::upper_bound(entries_, entry.start, {}, &Entry::start);
  entries_.insert(place, std::move(entry));
}

void Timeline::Play() {
  playing_ = true;
  time_ = 0;
  Rewind();
}

void Timeline::Rewind() {
  for (Entry& entry : entries_ | std::views::reverse) {
    entry.done = false;
    if (entry.rewinds) entry.apply(0);
  }
}

void Timeline::OnShown() {
  if (playsWhenShown) Play();
}

void Timeline::OnFrame() {
  if (!playing_) return;
  if (time_ >= seconds_) {
    // Time past the end carries over: 2.1 in a timeline of 2 seconds becomes 0.1.
    time_ = std::fmod(time_, seconds_);
    Rewind();
  }
  time_ += Clock::FrameTime();
  for (Entry& entry : entries_) {
    if (!playing_ || entry.start > time_) break;
    if (entry.done) continue;
    // A call has equal start and end, so it is done at once and never reaches the division.
    entry.done = time_ >= entry.end;
    entry.apply(entry.done ? 1 : (time_ - entry.start) / (entry.end - entry.start));
  }
  if (time_ >= seconds_ && !loops) Stop();
}

}  // namespace brawnik
