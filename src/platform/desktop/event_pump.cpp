#include "platform/desktop/event_pump.h"

#include <SDL.h>

#include "platform/desktop/window.h"
#include "platform/device/touch_input.h"
#include "platform/runtime/runtime.h"

namespace brawnik {
namespace {

// A signal does not end the wait for an event, so the wait is kept short.
constexpr int kMinimisedWaitMs = 100;

void FeedKey(SDL_Keycode code) {
  using enum Keystroke::Key;
  constexpr std::pair<SDL_Keycode, Keystroke::Key> kEditingKeys[] = {
      {SDLK_BACKSPACE, Backspace}, {SDLK_DELETE, Delete},  {SDLK_LEFT, Left},
      {SDLK_RIGHT, Right},         {SDLK_HOME, Home},      {SDLK_END, End},
      {SDLK_RETURN, Enter},        {SDLK_KP_ENTER, Enter}, {SDLK_ESCAPE, Escape}};
  for (const auto& [editingCode, key] : kEditingKeys) {
    if (code == editingCode) Service<TouchInput>().FeedKey(key);
  }
}

// Where there is no screen keyboard to raise, typing stays on: a click on a field and the keys after it often arrive in
// one frame, before the field knows that it has the focus, and not a letter may be lost. A field drops what it is
// typed while it has no focus.
void OfferKeyboard(bool wanted) {
  wanted = wanted || !SDL_HasScreenKeyboardSupport();
  if (wanted == static_cast<bool>(SDL_IsTextInputActive())) return;
  wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

void EventPump::Pump() {
  OfferKeyboard(Service<TouchInput>().wantsText);
  SDL_Event event;
  while (SDL_PollEvent(&event)) Take(event);
  while (minimised_ && !quitAsked_) {
    if (SDL_WaitEventTimeout(&event, kMinimisedWaitMs)) Take(event);
  }
}

void EventPump::Take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quitAsked_ = true;
      break;
    case SDL_WINDOWEVENT:
      return TakeWindowEvent(event.window.event);
    case SDL_KEYDOWN:
      return FeedKey(event.key.keysym.sym);
    case SDL_TEXTINPUT:
      return Service<TouchInput>().FeedText(event.text.text);
    default:
      return TakePointerEvent(event);
  }
}

void EventPump::TakeWindowEvent(int what) {
  switch (what) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      minimised_ = what == SDL_WINDOWEVENT_MINIMIZED || what == SDL_WINDOWEVENT_HIDDEN;
      return Runtime::Current().SetPaused(minimised_);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Runtime::Current().SetFocused(what == SDL_WINDOWEVENT_FOCUS_GAINED);
  }
}

void EventPump::TakePointerEvent(const SDL_Event& event) {
  TouchInput& input = Service<TouchInput>();
  const auto mouse = [&](const auto& at) { return window_.ToScreenPoint(Vec2{at.x, at.y} + 0.5f); };
  const auto finger = [&] {
    return window_.ToScreenPoint(Vec2{event.tfinger.x, event.tfinger.y} * window_.SizeInPoints());
  };
  const auto fingerNumber = [&] { return static_cast<int>(event.tfinger.fingerId & std::numeric_limits<int>::max()); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.FeedPress(mouse(event.button));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.FeedRelease(mouse(event.button));
      break;
    case SDL_MOUSEMOTION:
      return input.FeedMove(mouse(event.motion));
    case SDL_MOUSEWHEEL:
      return input.FeedWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
      return input.FeedPress(finger(), fingerNumber());
    case SDL_FINGERUP:
      return input.FeedRelease(finger(), fingerNumber());
    case SDL_FINGERMOTION:
      return input.FeedMove(finger(), fingerNumber());
  }
}

}  // namespace brawnik
