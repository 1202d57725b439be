#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/runtime/handle.h"
#include "platform/runtime/routine.h"

namespace brawnik {

class SceneObject;

// A behaviour attached to a scene object, which owns it. Make one with SceneObject::Add.
//
// A component is active while it is enabled and its object and all ancestors are shown; only then does it get the
// frame's callbacks. Object() is not available in the constructor: use OnAttached.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  virtual ~Component() = default;

  SceneObject& Object() const { return *object_; }
  // From SceneObject::Add on.
  bool IsAttached() const { return object_ != nullptr; }
  bool IsActive() const { return active_; }
  bool IsEnabled() const { return enabled_; }
  // Switches this component alone; its routines go on.
  void SetEnabled(bool enabled);
  // Takes this component off its object at the end of the frame.
  void Remove();

  // Runs the routine to its first wait. It ends when the object is hidden or destroyed, and is not started at all on
  // a hidden object.
  Running Start(Routine routine);
  void StopRoutines();
  // A delayed call. It comes even if the object is hidden by then.
  Running After(double seconds, std::function<void()> call) { return CallAfter(*this, seconds, std::move(call)); }

 private:
  friend class Scene;
  friend class SceneObject;

  // Inside SceneObject::Add, shown or not.
  virtual void OnAttached() {}
  // Once, when the object is first shown.
  virtual void OnCreate() {}
  virtual void OnShown() {}
  // Once, before its first OnFrame.
  virtual void OnFirstFrame() {}
  // A component that does not override one of these three drops out of that list, and costs nothing.
  virtual void OnFixedStep() { wanted_ &= ~kFixedStep; }
  virtual void OnFrame() { wanted_ &= ~kFrame; }
  virtual void OnLateFrame() { wanted_ &= ~kLateFrame; }
  virtual void OnHidden() {}
  // Before it is destroyed, if it was created.
  virtual void OnRemoved() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

  // Makes the callbacks that are due after the object or the component was switched.
  void Refresh();

  enum Callback : std::uint8_t { kFirstFrame = 1, kFixedStep = 2, kFrame = 4, kLateFrame = 8 };

  SceneObject* object_ = nullptr;
  std::vector<Running> routines_;
  std::uint8_t wanted_ = kFirstFrame | kFixedStep | kFrame | kLateFrame;
  std::uint8_t listed_ = 0;
  bool enabled_ = true, active_ = false, created_ = false, held_ = false, removed_ = false;
};

}  // namespace brawnik
