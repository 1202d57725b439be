#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/runtime/math.h"
#include "platform/scene/component.h"

namespace brawnik {

class Scene;

// A named place in the scene's tree, with a transform and components. Its parent owns it; anyone else keeps a Handle.
class SceneObject : public Tracked {
 public:
  SceneObject(const SceneObject&) = delete;
  ~SceneObject();

  std::string name;

  // The tree. An object at the top has Scene::Root() as its parent.
  SceneObject& AddChild(std::string childName);
  SceneObject* Parent() const { return parent_; }
  // Do not add or move children while walking this list. It holds destroyed ones until the end of the frame.
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
  SceneObject& Child(std::size_t index) const { return *children_.at(index); }
  // Keeps the local transform, and makes the object the last child.
  void SetParent(SceneObject& parent);
  void MoveAmongSiblings(std::size_t index);
  // The first descendant of that name, shown or not, or null.
  SceneObject* Find(std::string_view descendantName) const;
  bool IsWithin(const SceneObject& ancestor) const;  // or is that object

  // Showing. An object is visible when it and all its ancestors are shown.
  bool IsShown() const { return shown_; }
  bool IsVisible() const { return visible_; }
  void SetShown(bool shown);
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }

  // For those who redo work only when something changed: the Scene::Look after which this object, or something
  // below it, last changed. Moving, showing or hiding an object, adding, removing or reordering its children,
  // destroying it, and adding, removing, enabling or disabling its components mark it and its ancestors; so does
  // MarkChanged, for what a component keeps of its own. An object's stamp is never below a descendant's.
  std::uint64_t ChangeStamp() const { return changedAt_; }
  bool ChangedSince(std::uint64_t look) const { return changedAt_ > look; }
  void MarkChanged();

  // Destruction takes effect at the end of the frame.
  void Destroy();
  void DestroyChildren();
  bool IsDoomed() const { return doomed_; }
  // Moves the object to the top of the tree, where it outlives scene changes.
  void KeepAcrossScenes();

  // On a visible object the component is created at once, unless Scene::Build holds that back.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  // These give null when there is none. The searches include this object, and hidden ones.
  template <class T>
  T* Get() const {
    const std::type_info* const type = &typeid(T);
    for (const Found& found : found_) {
      if (found.type == type) return static_cast<T*>(found.component);
    }
    T* match = nullptr;
    for (const auto& component : components_) {
      if ((match = dynamic_cast<T*>(component.get()))) break;
    }
    found_[nextFound_] = {type, const_cast<void*>(static_cast<const void*>(match))};
    nextFound_ = (nextFound_ + 1) % found_.size();
    return match;
  }
  template <class T>
  T* GetAbove() const {
    T* const found = Get<T>();
    return found || !parent_ ? found : parent_->GetAbove<T>();
  }
  template <class T>
  T* GetBelow() const {
    T* found = Get<T>();
    for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetBelow<T>();
    return found;
  }
  template <class T>
  std::vector<T*> GetAllBelow() const {
    std::vector<T*> found;
    for (Component* component : ComponentsBelow()) {
      if (T* const match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // The transform, relative to the parent.
  const Vec3& LocalPosition() const { return position_; }
  const Quat& LocalRotation() const { return rotation_; }
  const Vec3& LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalAngles(Vec3 degrees) { SetLocalRotation(FromAngles(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }

  // The transform, in the world.
  const Mat4& WorldMatrix() const;
  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Scale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  // Takes the position and rotation of another object.
  void PlaceAt(const SceneObject& other);
  // Turns the object's -z, along which a camera looks, to the point.
  void LookAt(Vec3 point);
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4{localPoint, 1}; }
  // An object scaled to nothing maps every point to its origin.
  Vec3 ToLocal(Vec3 worldPoint) const;

 private:
  friend class Component;
  friend class Scene;

  SceneObject(Scene& scene, SceneObject* parent, std::string name);
  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<SceneObject> TakeFromParent();
  std::vector<Component*> ComponentsBelow() const;
  void CollectComponents(std::vector<Component*>& components) const;
  void RefreshVisibility();
  void SpreadVisibility(std::vector<Component*>& switched);
  void MarkMoved();
  void MarkMovedBelow();
  void Turn() const;

  // What Get found for the last types that it was asked for, since a cast costs more than the rest of the search.
  // Forgotten whenever a component comes or goes.
  struct Found {
    const std::type_info* type = nullptr;
    void* component = nullptr;
  };
  void ForgetFound() { found_.fill({}); }

  Scene& scene_;
  SceneObject* parent_;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_{0}, scale_{1};
  Quat rotation_{1, 0, 0, 0};
  mutable Mat4 world_{1};
  mutable Quat worldRotation_{1, 0, 0, 0};
  mutable Vec3 worldScale_{1};
  // Whether those are out of date. Whatever is below an object that is out of date is too.
  mutable bool moved_ = true, turned_ = true;
  mutable std::array<Found, 3> found_{};
  mutable std::uint8_t nextFound_ = 0;
  std::uint64_t changedAt_;
  bool shown_ = true, visible_, doomed_ = false, kept_ = false;
};

}  // namespace brawnik
