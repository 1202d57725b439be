#pragma once

#include <functional>
#include <type_traits>

#include "platform/scene/scene.h"

namespace brawnik {

// The recipe for an object that the game makes copies of while it runs. T is what the caller gets back: the new
// object, or its main component.
template <class T = SceneObject>
class Template {
 public:
  Template() = default;
  // `build` adds one child to the parent that it is given, and wires it.
  template <class Build>
  requires std::is_invocable_r_v<T&, Build, SceneObject&> Template(Build build) : build_(std::move(build)) {}

  explicit operator bool() const { return static_cast<bool>(build_); }

  // The copy's components are created once it is whole.
  T& Make(SceneObject& parent) const {
    T* copy = nullptr;
    Scene::Build([&] { copy = &build_(parent); });
    return *copy;
  }

 private:
  std::function<T&(SceneObject&)> build_;
};

}  // namespace brawnik
