#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace brawnik {

// Base of everything that can be held by a Handle, or can own subscriptions, tweens and waits.
// A copy is another object, with a life of its own.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) { return *this; }

 protected:
  ~Tracked() = default;

 private:
  friend class Lifetime;
  std::shared_ptr<char> life_ = std::make_shared<char>();
};

// Tells whether an owner is gone. Without an owner it never ends.
class Lifetime {
 public:
  Lifetime() = default;
  explicit Lifetime(const Tracked& owner) : owner_(&owner), life_(owner.life_) {}

  bool Ended() const { return owner_ && life_.expired(); }
  bool IsOf(const Tracked& owner) const { return owner_ == &owner && !life_.expired(); }

 private:
  const Tracked* owner_ = nullptr;
  std::weak_ptr<char> life_;
};

// A pointer that owns nothing and tests false once its object is gone. Following an empty one throws.
// T need be complete only where a handle is made from an object.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <std::derived_from<Tracked> U>
  requires std::convertible_to<U*, T*> Handle(U* object)
      : object_(object), lifetime_(object ? Lifetime{*object} : Lifetime{}) {}
  template <std::derived_from<Tracked> U>
  requires std::convertible_to<U*, T*> Handle(U& object) : Handle(&object) {}

  T* Get() const { return lifetime_.Ended() ? nullptr : object_; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) throw std::logic_error("followed a handle whose object is missing or gone");
    return *object_;
  }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  T* object_ = nullptr;
  Lifetime lifetime_;
};

}  // namespace brawnik
