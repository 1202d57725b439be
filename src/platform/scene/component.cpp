/*
 * Switches components on and off and makes the callbacks that follow. SetEnabled leads to Refresh,
 * which compares what should hold now with the flags it keeps and calls out only on a change.
 * Remove just queues the component with its scene.
 */
#include "platform/scene/component.h"

#include <utility>

#include "platform/runtime/fault.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace brawnik {

void Component::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) == enabled) return;
  object_->MarkChanged();
  Refresh();
}

void Component::Remove() { object_->scene_.doomedComponents_.push_back(this); }

Running Component::Start(Routine routine) {
  if (removed_ || !object_->IsVisible()) return {};
  std::erase_if(routines_, [](const Running& running) { return !running; });
  return std::move(routine).Launch(*this, [this](Running running) { routines_.push_back(std::move(running)); });
}

void Component::StopRoutines() {
  // The list is emptied first, so a routine that touches it while being stopped cannot upset this
  // loop.
  for (const Running& running : std::exchange(routines_, {})) running.Stop();
}

// Every callback may switch the object again, so each step asks anew.
void Component::Refresh() {
  const auto present = [this] { return object_->IsVisible() && !removed_; };
  if (held_) return;
  if (!present()) StopRoutines();
  // The flag is set before the call, so a nested Refresh does not create twice.
  if (present() && !std::exchange(created_, true)) Guarded([this] { OnCreate(); });

  const bool active = present() && enabled_;
  if (std::exchange(active_, active) == active) return;
  if (active) object_->scene_.Enlist(*this);
  Guarded([&] { active ? OnShown() : OnHidden(); });
}

}  // namespace brawnik
