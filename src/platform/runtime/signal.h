#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/fault.h"
#include "platform/runtime/handle.h"

namespace brawnik {

// Names one handler of one signal. The default names none.
enum class Subscription : std::uint64_t {};

// A notification whose handlers run in the order of their subscription.
//
// While it is raised a handler may subscribe (heard from the next raise on), unsubscribe (at once) or destroy the
// signal. A copy starts without handlers, so a record that holds a signal can be copied from its template.
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) {}
  Signal& operator=(const Signal&) { return *this; }
  ~Signal() { Clear(); }

  // The subscription ends with its owner.
  Subscription Connect(const Tracked& owner, Handler handler) { return Add(Lifetime{owner}, std::move(handler)); }
  Subscription Connect(Handler handler) { return Add({}, std::move(handler)); }

  void Disconnect(Subscription subscription) {
    for (const auto& slot : *Snapshot()) slot->removed |= slot->id == subscription;
    Prune();
  }
  void Disconnect(const Tracked& owner) {
    for (const auto& slot : *Snapshot()) slot->removed |= slot->owner.IsOf(owner);
    Prune();
  }
  void Clear() {
    if (!slots_) return;
    for (const auto& slot : *slots_) slot->removed = true;
    slots_.reset();
  }

  bool HasHandlers() const {
    for (const auto& slot : *Snapshot()) {
      if (slot->IsLive()) return true;
    }
    return false;
  }

  // An exception in a handler reaches the caller, and the later handlers do not run.
  void operator()(Args... args) const {
    ForEachHandler([&](const Handler& handler) { handler(args...); });
  }
  // An exception in a handler is reported as a fault, and the later handlers still run.
  void RaiseGuarded(Args... args) const {
    ForEachHandler([&](const Handler& handler) { Guarded([&] { handler(args...); }); });
  }
  // Each handler runs inside `guard`, which is given a call of it: a guard that catches lets the later handlers run.
  template <class Guard>
  void RaiseEach(Guard&& guard, Args... args) const {
    ForEachHandler([&](const Handler& handler) { guard([&] { handler(args...); }); });
  }

 private:
  struct Slot {
    Subscription id;
    Lifetime owner;
    Handler handler;
    bool removed = false;

    bool IsLive() const { return !removed && !owner.Ended(); }
  };
  using Slots = std::vector<std::shared_ptr<Slot>>;

  const Slots* Snapshot() const { return slots_ ? slots_.get() : &kNoSlots; }

  template <class Call>
  void ForEachHandler(Call call) const {
    const std::shared_ptr<const Slots> slots = slots_;
    if (!slots) return;
    for (const auto& slot : *slots) {
      if (slot->IsLive()) call(slot->handler);
    }
  }

  // Makes a new list rather than change the old one, which a raise may be walking.
  void Prune() {
    auto live = std::make_shared<Slots>();
    for (const auto& slot : *Snapshot()) {
      if (slot->IsLive()) live->push_back(slot);
    }
    slots_ = std::move(live);
  }

  Subscription Add(Lifetime owner, Handler handler) {
    Prune();
    const Subscription id{++lastId_};
    slots_->push_back(std::make_shared<Slot>(Slot{id, std::move(owner), std::move(handler)}));
    return id;
  }

  static inline const Slots kNoSlots;
  std::shared_ptr<Slots> slots_;
  std::uint64_t lastId_ = 0;
};

}  // namespace brawnik
