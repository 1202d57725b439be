#pragma once

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "platform/runtime/handle.h"
#include "platform/runtime/math.h"

namespace brawnik {

struct Touch {
  enum class Stage { Began, Moved, Resting, Ended };

  int finger = 0;
  Stage stage = Stage::Began;
  Vec2 position;  // a screen point
  Vec2 movement;  // since the frame before
};

// Typed UTF-8 text, or one editing key.
struct Keystroke {
  enum class Key { Text, Backspace, Delete, Left, Right, Home, End, Enter, Escape };

  Key key = Key::Text;
  std::string text;
};

// Fingers, the mouse and the keyboard: a service. A backend or a test feeds it at any time; the game reads a state
// that holds for a whole frame. A finger goes through one stage a frame, so the quickest tap is seen to begin in one
// frame and to end in the next.
class TouchInput : public Tracked {
 public:
  // The mouse is this finger; it also moves while it is not pressed.
  static constexpr int kMouse = -1;
  static constexpr float kPinchPixelsPerNotch = 60;

  TouchInput();

  void FeedPress(Vec2 position, int finger = kMouse);
  void FeedMove(Vec2 position, int finger = kMouse);
  void FeedRelease(Vec2 position, int finger = kMouse);
  // Positive is away from the player: scrolls up, or spreads the fingers.
  void FeedWheel(float notches) { fedWheel_ += notches; }
  void FeedText(std::string text) { fedKeystrokes_.push_back({Keystroke::Key::Text, std::move(text)}); }
  void FeedKey(Keystroke::Key key) { fedKeystrokes_.push_back({key, {}}); }

  // Oldest first. A turn of the wheel shows as two fingers that move apart or together.
  std::span<const Touch> Touches() const { return touches_; }

  // The primary pointer is the mouse, or the finger that came down on an untouched screen.
  Vec2 PointerPosition() const { return pointer_; }
  bool PointerPressed() const { return pressed_; }  // in this frame
  bool PointerHeld() const { return held_; }
  bool PointerReleased() const { return released_; }  // in this frame

  // Takes this frame's turn of the wheel for scrolling, so that it is no longer a pinch.
  float TakeWheel();

  std::span<const Keystroke> Keystrokes() const { return keystrokes_; }

  // True while a text field has the focus: the backend then offers its keyboard.
  bool wantsText = false;

 private:
  struct Event {
    Touch::Stage stage;
    int finger;
    Vec2 position;
  };

  void BeginFrame();
  void AgeTouches();
  bool Apply(const Event& event);
  void PinchWithWheel();

  std::deque<Event> fedEvents_;
  std::vector<Keystroke> fedKeystrokes_;
  float fedWheel_ = 0;

  std::vector<Touch> touches_;
  std::vector<Keystroke> keystrokes_;
  float wheel_ = 0;
  int primaryFinger_ = kMouse;
  Vec2 pointer_{-1, -1};
  bool pressed_ = false, held_ = false, released_ = false;
};

}  // namespace brawnik
