#pragma once

union SDL_Event;

namespace brawnik {

class Window;

// Hands the window's events to the game: the mouse, fingers and keys to TouchInput, minimising and focus to the
// Runtime.
class EventPump {
 public:
  explicit EventPump(const Window& window) : window_(window) {}

  // Takes all that is waiting. While the window is minimised it does not return until it is shown again or closed.
  void Pump();
  // By closing the window, SIGINT or SIGTERM.
  bool QuitAsked() const { return quitAsked_; }

 private:
  void Take(const SDL_Event& event);
  void TakeWindowEvent(int what);
  void TakePointerEvent(const SDL_Event& event);

  const Window& window_;
  bool minimised_ = false, quitAsked_ = false;
};

}  // namespace brawnik
