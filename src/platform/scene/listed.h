#pragma once

#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/scene/component.h"

namespace brawnik {

// Base of a component type T whose active instances can be had without a search of the scene.
template <class T>
class Listed : public Component {
 public:
  // In the order in which they became active.
  static const std::vector<T*>& AllActive() { return Service<Roster>().members; }

 protected:
  void OnShown() override { Service<Roster>().members.push_back(static_cast<T*>(this)); }
  void OnHidden() override { std::erase(Service<Roster>().members, static_cast<T*>(this)); }

 private:
  struct Roster {
    std::vector<T*> members;
  };
};

}  // namespace brawnik
