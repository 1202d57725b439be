/*
 * Edits the tree of objects: adding, moving, searching, showing and destroying them, and attaching
 * components. A parent owns its children through unique_ptr, so a move takes the owner out of one
 * list and puts it into another. Edits mark the change stamps up the tree, and visibility spreads
 * down it before the components hear of it. Destroy only queues an object with the scene, which
 * keeps pointers usable for the rest of the frame.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/scene/scene.h"

namespace brawnik {

SceneObject::SceneObject(Scene& scene, SceneObject* parent, std::string name)
    : name(std::move(name)),
      scene_(scene),
      parent_(parent),
      changedAt_(scene.stamp_),
      visible_(!parent || parent->visible_) {}

// One at a time, the youngest first, so that a destructor finds the lists whole.
SceneObject::~SceneObject() {
  while (!children_.empty()) children_.back()->TakeFromParent();
  while (!components_.empty()) {
    const auto last = std::move(components_.back());
    // Off the list before `last` destroys it, so that a destructor that searches this object does
    // not meet a half-destroyed component.
    components_.pop_back();
    ForgetFound();
  }
}

SceneObject& SceneObject::AddChild(std::string childName) {
  MarkChanged();
  return *children_.emplace_back(new SceneObject(scene_, this, std::move(childName)));
}

void SceneObject::SetParent(SceneObject& parent) {
  // Without this check the object would become its own ancestor. It also refuses to move the root,
  // since every parent lies within it.
  if (parent.IsWithin(*this)) throw std::logic_error("cannot put \"" + name + "\" inside itself");
  auto self = TakeFromParent();
  parent.children_.push_back(std::move(self));
  parent_ = &parent;
  // MarkChanged stops at an object that already has the current stamp. Were this one marked since
  // the last look, its new ancestors would miss the change; zero lies below every stamp and forces
  // the walk.
  changedAt_ = 0;
  MarkChanged();
  MarkMoved();
  // Last, because it runs callbacks, which should find the move complete.
  RefreshVisibility();
}

void SceneObject::MoveAmongSiblings(std::size_t index) {
  auto self = TakeFromParent();
  auto& siblings = parent_->children_;
  // The index counts without the object itself: moving A of A, B, C to 1 gives B, A, C. Too large
  // an index puts it last.
  siblings.insert(siblings.begin() + std::min(index, siblings.size()), std::move(self));
}

// Leaves parent_ as it was; the caller puts the owner into a list again or lets it destroy the
// object. Not for the root, which has no parent.
std::unique_ptr<SceneObject> SceneObject::TakeFromParent() {
  parent_->MarkChanged();
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
  auto self = std::move(*place);
  siblings.erase(place);
  return self;
}

// Depth first: a child's whole subtree is searched before its next sibling.
SceneObject* SceneObject::Find(std::string_view descendantName) const {
  for (const auto& child : children_) {
    if (child->name == descendantName) return child.get();
    if (SceneObject* const found = child->Find(descendantName)) return found;
  }
  return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void SceneObject::SetShown(bool shown) {
  if (std::exchange(shown_, shown) == shown) return;
  MarkChanged();
  RefreshVisibility();
}

// The whole subtree is switched before any callback runs, so that each callback sees the final state.
void SceneObject::RefreshVisibility() {
  std::vector<Component*> switched;
  SpreadVisibility(switched);
  for (Component* component : switched) component->Refresh();
}

void SceneObject::SpreadVisibility(std::vector<Component*>& switched) {
  const bool visible = shown_ && (!parent_ || parent_->visible_);
  // Nothing below can change if this did not, so hiding the parent of an already hidden object
  // stops there.
  if (std::exchange(visible_, visible) == visible) return;
  for (const auto& component : components_) switched.push_back(component.get());
  for (const auto& child : children_) child->SpreadVisibility(switched);
}

void SceneObject::Destroy() {
  if (std::exchange(doomed_, true)) return;
  MarkChanged();
  scene_.doomedObjects_.push_back(this);
}

void SceneObject::DestroyChildren() {
  for (const auto& child : children_) child->Destroy();
}

void SceneObject::KeepAcrossScenes() {
  kept_ = true;
  // Needed because a scene change looks for kept_ only among the root's direct children.
  if (parent_ != &Scene::Root()) SetParent(Scene::Root());
}

Component& SceneObject::Attach(std::unique_ptr<Component> owned) {
  Component& component = *components_.emplace_back(std::move(owned));
  // Get may have cached that there is no component of this type.
  ForgetFound();
  component.object_ = this;
  MarkChanged();
  // Outside any other build, this one releases the component as it returns. Inside one, OnAttached
  // still runs now, but the release waits for the outermost.
  Scene::Build([&] {
    component.held_ = true;
    scene_.held_.push_back(&component);
    component.OnAttached();
  });
  return component;
}

std::vector<Component*> SceneObject::ComponentsBelow() const {
  std::vector<Component*> components;
  CollectComponents(components);
  return components;
}

void SceneObject::CollectComponents(std::vector<Component*>& components) const {
  // An object's components come before those of its children, an order that the scene's broadcasts
  // and removals follow.
  for (const auto& component : components_) components.push_back(component.get());
  for (const auto& child : children_) child->CollectComponents(components);
}

}  // namespace brawnik
