#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/runtime/clock.h"
#include "platform/runtime/log.h"
#include "platform/runtime/random.h"
#include "platform/runtime/signal.h"
#include "platform/runtime/strand.h"

namespace brawnik {

// The steps of a frame, in their order.
enum class Phase {
  Input,
  Network,
  FirstFrame,
  FixedStep,  // once for every Clock::kFixedStep of game time: maybe not at all, maybe several times
  Frame,
  Routines,
  Tweens,
  Animators,
  LateFrame,
  Layout,
  Draw,
  EndOfFrame,
  Destruction,
  Commit,
};

struct RuntimeOptions {
  std::uint64_t seed = 1;
  std::optional<DateTime> wallStart;  // see Clock
  bool printLog = true;
};

// The one owner of all that lives as long as the process, and the frame loop's body. One exists at a time, and
// everything static is a view into it. All of it runs on one thread.
class Runtime {
 public:
  explicit Runtime(const RuntimeOptions& options = {});
  // Ends every routine and task, raises OnShutdown, then destroys the services, the youngest first.
  ~Runtime();
  Runtime(const Runtime&) = delete;

  static bool Exists() { return current_ != nullptr; }
  static Runtime& Current() {
    if (!current_) throw std::logic_error("there is no Runtime");
    return *current_;
  }

  // Runs one frame, `realSeconds` after the last.
  void Step(double realSeconds);
  // Where a service joins the frame.
  Signal<>& At(Phase phase) { return phases_[static_cast<int>(phase)]; }

  // What the window tells. Each ends with a Commit phase, since the process may get no further frame.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  void Quit();

  // Makes the one service of type T, which may be of a derived type.
  template <class T, class Made = T, class... Args>
  Made& Install(Args&&... args) {
    if (service_<T>) throw std::logic_error(std::string("service installed twice: ") + typeid(T).name());
    Made* const made = new Made(std::forward<Args>(args)...);
    service_<T> = made;
    services_.push_back({made, [](void* service) {
                           delete static_cast<Made*>(service);
                           service_<T> = nullptr;
                         }});
    return *made;
  }

  Clock clock;
  Random random;
  Log log;
  Scheduler scheduler;

  Signal<bool> OnPause, OnFocus;
  Signal<> OnQuit, OnShutdown;
  Signal<const std::string&> OnFault;

 private:
  template <class T>
  friend T* FindService();

  struct OwnedService {
    void* service;
    void (*destroy)(void*);
  };

  static inline Runtime* current_ = nullptr;
  template <class T>
  static inline T* service_ = nullptr;

  std::array<Signal<>, static_cast<int>(Phase::Commit) + 1> phases_;
  std::vector<OwnedService> services_;
  bool paused_ = false, focused_ = true;
};

// Null when there is no such service.
template <class T>
T* FindService() {
  return Runtime::service_<T>;
}

// A service that needs no arguments is made on first use; any other must have been installed.
template <class T>
T& Service() {
  if (T* const service = FindService<T>()) return *service;
  if constexpr (std::is_default_constructible_v<T>) {
    return Runtime::Current().Install<T>();
  } else {
    throw std::logic_error(std::string("service not installed: ") + typeid(T).name());
  }
}

}  // namespace brawnik
