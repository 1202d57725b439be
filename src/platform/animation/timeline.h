#pragma once

#include <functional>
#include <vector>

#include "platform/animation/ease.h"
#include "platform/scene/component.h"

namespace brawnik {

// A fixed sequence of changes and calls that can be played any number of times, while its object is visible.
// What it changes should be its own object or below it, so that it cannot outlive them.
class Timeline : public Component {
 public:
  explicit Timeline(float seconds) : seconds_(seconds) {}

  bool loops = false;
  bool playsWhenShown = false;

  // `apply` gets the eased fraction every frame from `start` to `end`, and always the final 1.
  Timeline& Span(float start, float end, Ease ease, std::function<void(float)> apply);
  Timeline& At(float time, std::function<void()> call);

  // From the beginning. Every span is first put to its start, the earliest last.
  void Play();
  void Stop() { playing_ = false; }

 private:
  struct Entry {
    float start, end;
    std::function<void(float)> apply;
    bool rewinds;
    bool done = false;
  };

  void OnShown() override;
  void OnFrame() override;
  void Add(Entry entry);
  void Rewind();

  float seconds_, time_ = 0;
  bool playing_ = false;
  std::vector<Entry> entries_;  // in order of start
};

}  // namespace brawnik
