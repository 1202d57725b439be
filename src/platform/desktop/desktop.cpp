#include "platform/desktop/desktop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/audio/sound_device.h"
#include "platform/device/browser.h"
#include "platform/device/display.h"
#include "platform/render/renderer.h"
#include "platform/runtime/runtime.h"

namespace brawnik {
namespace {

// Spaces the frames evenly, whether or not the driver waits for the monitor.
class Pacer {
 public:
  void AwaitFrame(int framesPerSecond) {
    const Timer::duration period = Timer::duration{std::chrono::seconds{1}} / std::max(framesPerSecond, 1);
    due_ = std::max(due_ + period, Timer::now() - period / 2);
    std::this_thread::sleep_until(due_);
  }

  // The seconds since the last lap.
  double Lap() {
    const Timer::time_point before = std::exchange(last_, Timer::now());
    return std::chrono::duration<double>(last_ - before).count();
  }

 private:
  using Timer = std::chrono::steady_clock;

  Timer::time_point last_ = Timer::now(), due_;
};

void OpenInBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Notice("Cannot open " + url + ": " + SDL_GetError());
}

}  // namespace

// Services go in the reverse of this order, so the GL context outlives the renderer.
Desktop& Desktop::Install(const char* title, const Texture& icon) {
  Runtime& runtime = Runtime::Current();
  Desktop& desktop = runtime.Install<Desktop>(title, icon);
  runtime.Install<Renderer>(GlCurrent{});
  runtime.Install<AudioOutput>(OpenSoundDevice());
  Service<Browser>().opened.Connect(OpenInBrowser);
  return desktop;
}

Desktop::Desktop(const char* title, const Texture& icon) : window_(title) {
  window_.SetIcon(icon);
  FitDisplay();
  Runtime::Current().At(Phase::Draw).Connect(*this, [this] { Draw(); });
}

void Desktop::Run(const std::function<void(double)>& step) {
  for (Pacer pacer;;) {
    pacer.AwaitFrame(Service<Display>().framesPerSecond);
    events_.Pump();
    if (events_.QuitAsked()) return Runtime::Current().Quit();
    FitDisplay();
    step(pacer.Lap());
    if (drawError_) std::rethrow_exception(drawError_);
  }
}

// Left to the Runtime, an error here would be logged on every frame, behind a frozen window.
void Desktop::Draw() try {
  Service<Renderer>().DrawFrame(window_.SizeInPixels(), window_.Screen());
  window_.Present(Service<Display>().verticalSync);
} catch (...) {
  drawError_ = std::current_exception();
}

void Desktop::FitDisplay() {
  const PixelRect screen = window_.Screen();
  Service<Display>().Resize(screen.width, screen.height);
}

}  // namespace brawnik
