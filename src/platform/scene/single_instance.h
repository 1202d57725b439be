#pragma once

#include "platform/scene/scene_object.h"

namespace brawnik {

// Makes `component` the one that `instance` names. If another is that already, destroys the newcomer's object and
// returns false.
template <class T>
bool BecomeInstance(Handle<T>& instance, T& component) {
  if (instance && instance.Get() != &component) {
    component.Object().Destroy();
    return false;
  }
  instance = component;
  return true;
}

}  // namespace brawnik
