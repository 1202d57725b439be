#pragma once

#include "platform/desktop/event_pump.h"
#include "platform/desktop/rumble.h"
#include "platform/desktop/window.h"

namespace brawnik {

// The desktop backend.
class Desktop {
 public:
  // Gives the Runtime a window, a renderer and sound. Throws std::runtime_error when there is no display.
  static Desktop& Install(const char* title, const Texture& icon);
  Desktop(const char* title, const Texture& icon);

  // Runs frames at the Display's rate, and none while minimised, until the player quits or Stop is called.
  void Run();
  void Stop() { stopped_ = true; }

 private:
  void FitDisplay();

  Window window_;
  EventPump events_{window_};
  Rumble rumble_;
  bool stopped_ = false;
};

}  // namespace brawnik
