#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

#include "platform/runtime/runtime.h"
#include "platform/runtime/task.h"
#include "platform/storage/app_settings.h"

namespace brawnik::social {

// All that the social client needs from a program without a frame loop of its own: the runtime, the store and the SDK
// core. Nothing happens between two calls of Pump, and every callback runs inside one. Destroying the host aborts what
// is under way, without a callback.
class SocialHost {
 public:
  // Returns when the SDK's start-up exchange, which names the user, is over. Throws FileError when the folder cannot be
  // used.
  SocialHost(AppSettings settings, const std::filesystem::path& dataFolder);

  // Runs one frame, and never blocks. Frames do not nest: from inside a callback it throws std::logic_error.
  void Pump();
  // Pumps, sleeping between the frames. False when the condition has not come true in time.
  bool PumpUntil(const std::function<bool()>& condition, double timeoutSeconds = 60);

  // Gives the task's result or throws its exception; Cancelled when it is not done in time.
  template <class T>
  T Await(const Task<T>& task, double timeoutSeconds = 60) {
    if (!PumpUntil([&] { return task.IsDone(); }, timeoutSeconds)) throw Cancelled();
    return task.Result();
  }

 private:
  Runtime runtime_;
  std::chrono::steady_clock::time_point lastFrame_ = std::chrono::steady_clock::now();
  bool pumping_ = false;
};

}  // namespace brawnik::social
