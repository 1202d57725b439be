#pragma once

namespace brawnik {

// A GL ES 3 context that needs neither a window nor a display. It is current on this thread for as long as it lives.
class OffscreenContext {
 public:
  // Throws std::runtime_error when the machine has no such driver.
  OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;
  ~OffscreenContext();

 private:
  void* display_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace brawnik
