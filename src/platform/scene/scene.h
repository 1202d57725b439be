#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/scene_object.h"

namespace brawnik {

// The service that owns the tree of objects and makes their components' callbacks.
class Scene : public Tracked {
 public:
  using Builder = std::function<void(SceneObject& root)>;

  Scene();
  ~Scene();

  // The parent of all objects at the top.
  static SceneObject& Root();
  // The first component of that type, shown or not, or null.
  template <class T>
  static T* FindComponent() {
    return Root().GetBelow<T>();
  }

  // Starts a look at the tree: whatever changes after it gets a stamp above the number that it gives.
  static std::uint64_t Look();

  // Holds back the creation callbacks of the components that `build` adds until it returns, so that it can wire
  // them first. They then come in the order in which the components were added.
  static void Build(const std::function<void()>& build);

  static void Register(int index, Builder builder);
  // At the end of the frame, destroys every object that is not kept across scenes and builds the scene `index`.
  static void Load(int index);
  // What the builder of a scene threw, if one did. Nothing of that scene runs.
  std::exception_ptr LoadError() const { return loadError_; }

 private:
  friend class Component;
  friend class SceneObject;

  void Enlist(Component& component);
  void Run(Component::Callback callback, void (Component::*method)());
  void Tell(const std::function<void(Component&)>& tell);
  void EndFrame();
  void DestroyDoomed();
  void Retire(const std::vector<Component*>& components);
  void Clear();
  std::vector<Component*>& ListOf(Component::Callback callback);

  std::uint64_t stamp_ = 1;
  std::unique_ptr<SceneObject> root_;
  std::array<std::vector<Component*>, 4> lists_;
  std::vector<Component*> held_;
  bool building_ = false;
  std::vector<Handle<SceneObject>> doomedObjects_;
  std::vector<Handle<Component>> doomedComponents_;
  std::map<int, Builder> builders_;
  std::optional<int> nextScene_;
  std::exception_ptr loadError_;
};

}  // namespace brawnik
