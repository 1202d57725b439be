#pragma once

#include <exception>
#include <functional>

#include "platform/desktop/event_pump.h"
#include "platform/desktop/rumble.h"
#include "platform/desktop/window.h"

namespace brawnik {

// The desktop backend.
class Desktop : public Tracked {
 public:
  // Gives the Runtime a window, a renderer and sound. Throws std::runtime_error when there is no display.
  static Desktop& Install(const char* title, const Texture& icon);
  Desktop(const char* title, const Texture& icon);

  // Calls `step` with the seconds that have passed, at the Display's rate and never while minimised, until the player
  // quits. Throws what `step` throws, and what keeps a frame from being drawn.
  void Run(const std::function<void(double)>& step);

 private:
  void FitDisplay();
  void Draw();

  Window window_;
  EventPump events_{window_};
  Rumble rumble_;
  std::exception_ptr drawError_;
};

}  // namespace brawnik
