#include "platform/desktop/desktop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/audio/sound_device.h"
#include "platform/device/display.h"
#include "platform/render/renderer.h"
#include "platform/runtime/runtime.h"

namespace brawnik {
namespace {

// Spaces the frames evenly, whether or not the driver waits for the monitor.
class Pacer {
 public:
  // Gives the seconds since it last returned.
  double AwaitFrame(int framesPerSecond) {
    const Timer::duration period = Timer::duration{std::chrono::seconds{1}} / std::max(framesPerSecond, 1);
    due_ = std::max(due_ + period, Timer::now() - period / 2);
    std::this_thread::sleep_until(due_);
    const Timer::time_point before = std::exchange(last_, Timer::now());
    return std::chrono::duration<double>(last_ - before).count();
  }

 private:
  using Timer = std::chrono::steady_clock;

  Timer::time_point last_ = Timer::now(), due_;
};

}  // namespace

// Services go in the reverse of this order, so the GL context outlives the renderer.
Desktop& Desktop::Install(const char* title, const Texture& icon) {
  Runtime& runtime = Runtime::Current();
  Desktop& desktop = runtime.Install<Desktop>(title, icon);
  runtime.Install<Renderer>(GlCurrent{});
  runtime.Install<AudioOutput>(OpenSoundDevice());
  return desktop;
}

Desktop::Desktop(const char* title, const Texture& icon) : window_(title) {
  window_.SetIcon(icon);
  FitDisplay();
}

void Desktop::Run() {
  Runtime& runtime = Runtime::Current();
  const Display& display = Service<Display>();
  const Subscription drawing = runtime.At(Phase::Draw).Connect([&] {
    Service<Renderer>().DrawFrame(window_.Screen());
    window_.Present(display.verticalSync);
  });
  for (Pacer pacer; !stopped_;) {
    const double seconds = pacer.AwaitFrame(display.targetFrameRate);
    events_.Pump();
    if (events_.QuitAsked()) break;
    FitDisplay();
    runtime.Step(seconds);
  }
  runtime.At(Phase::Draw).Disconnect(drawing);
  runtime.Quit();
}

void Desktop::FitDisplay() {
  const PixelRect screen = window_.Screen();
  Service<Display>().Resize(screen.width, screen.height);
}

}  // namespace brawnik
