/*
 * Drives component callbacks from the runtime's phases and carries out destruction and scene
 * changes at the end of a frame. Components added during a Build wait in held_ and are released
 * together; those that want calls then sit as plain pointers in one list per callback, which Run
 * walks and thins out. Destroying only queues a handle, and DestroyDoomed later retires the
 * components, takes them off the lists and frees them, in that order, so that no list keeps a
 * dangling pointer.
 */
#include "platform/scene/scene.h"

#include <bit>
#include <utility>

#include "platform/runtime/runtime.h"

namespace brawnik {

// The root's constructor reads stamp_, which must stay declared before root_. The plain `new` is
// needed because that constructor is private and open only to friends.
Scene::Scene() : root_(new SceneObject(*this, nullptr, "Scene")) {
  Runtime& runtime = Runtime::Current();
  const auto join = [&](Phase phase, Component::Callback callback, void (Component::*method)()) {
    runtime.At(phase).Connect(*this, [this, callback, method] { Run(callback, method); });
  };
  join(Phase::FirstFrame, Component::kFirstFrame, &Component::OnFirstFrame);
  join(Phase::FixedStep, Component::kFixedStep, &Component::OnFixedStep);
  join(Phase::Frame, Component::kFrame, &Component::OnFrame);
  // What was shown during this frame is set up before it is first drawn.
  join(Phase::LateFrame, Component::kFirstFrame, &Component::OnFirstFrame);
  join(Phase::LateFrame, Component::kLateFrame, &Component::OnLateFrame);
  runtime.At(Phase::Destruction).Connect(*this, [this] { EndFrame(); });

  runtime.OnPause.Connect(*this, [this](bool paused) { Tell([&](Component& each) { each.OnPause(paused); }); });
  runtime.OnFocus.Connect(*this, [this](bool focused) { Tell([&](Component& each) { each.OnFocus(focused); }); });
  runtime.OnQuit.Connect(*this, [this] { Tell([](Component& each) { each.OnQuit(); }); });
  // Components go before the services that they use.
  runtime.OnShutdown.Connect(*this, [this] { Clear(); });
}

// lists_ and the doomed queues are declared after root_ and so are destroyed before it; the tree
// has to be emptied while they still exist.
Scene::~Scene() { Clear(); }

SceneObject& Scene::Root() { return *Service<Scene>().root_; }

void Scene::Build(const std::function<void()>& build) {
  Scene& scene = Service<Scene>();
  // A nested build just runs, and the outermost one releases everything.
  if (std::exchange(scene.building_, true)) return build();
  try {
    build();
  } catch (...) {
    // Half-wired components stay held, and so never run.
    scene.building_ = false;
    scene.held_.clear();
    throw;
  }
  // Reset before the release, so that a Build started by a callback releases its own components.
  // The exchange likewise gives such a build a fresh list instead of the one being walked.
  scene.building_ = false;
  for (Component* component : std::exchange(scene.held_, {})) {
    component->held_ = false;
    component->Refresh();
  }
}

// If this gives 5, later changes are stamped 6 and count as changed since 5, while earlier ones
// have 5 at most.
std::uint64_t Scene::Look() { return Service<Scene>().stamp_++; }

void Scene::Register(int index, Builder builder) { Service<Scene>().builders_[index] = std::move(builder); }

void Scene::Load(int index) { Service<Scene>().nextScene_ = index; }

std::vector<Component*>& Scene::ListOf(Component::Callback callback) {
  // Each callback is a single bit whose position is the index: a value of 4 would give list 2.
  return lists_[std::countr_zero(static_cast<unsigned>(callback))];
}

void Scene::Enlist(Component& component) {
  for (const auto callback :
       {Component::kFirstFrame, Component::kFixedStep, Component::kFrame, Component::kLateFrame}) {
    // listed_ keeps a component from entering the same list twice.
    if (component.wanted_ & ~component.listed_ & callback) ListOf(callback).push_back(&component);
  }
  component.listed_ |= component.wanted_;
}

// Calls one list, which may grow meanwhile, and drops from it those that are hidden or want no more calls.
void Scene::Run(Component::Callback callback, void (Component::*method)()) {
  // Walks by index, since a callback may enlist others and make the vector reallocate. Kept
  // entries move down over dropped ones: if B of A, B, C drops out, C moves to place 1 and the
  // size becomes 2.
  std::vector<Component*>& list = ListOf(callback);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    Component& component = *list[i];
    const bool isFirstFrame = callback == Component::kFirstFrame;
    // A component that still awaits its first frame stays in its other lists without being called.
    if (component.active_ && (isFirstFrame || !(component.wanted_ & Component::kFirstFrame))) {
      component.wanted_ &= ~Component::kFirstFrame;
      Guarded([&] { (component.*method)(); });
    }
    // Tested again because the callback may have hidden the component or changed what it wants.
    // Clearing listed_ lets Enlist add it again later.
    if (component.active_ && component.wanted_ & callback) {
      list[kept++] = &component;
    } else {
      component.listed_ &= ~callback;
    }
  }
  list.resize(kept);
}

void Scene::Tell(const std::function<void(Component&)>& tell) {
  for (Component* component : root_->ComponentsBelow()) {
    // Checked at each turn, as an earlier call may have deactivated this one.
    if (component->active_) Guarded([&] { tell(*component); });
  }
}

void Scene::EndFrame() {
  DestroyDoomed();
  if (!nextScene_) return;

  // The request is cleared before the builder runs, so that a Load made by the builder counts for
  // the next time. An index that was never registered makes at() throw.
  const Builder& builder = builders_.at(*std::exchange(nextScene_, std::nullopt));
  for (const auto& object : root_->children_) {
    if (!object->kept_) object->Destroy();
  }
  DestroyDoomed();
  try {
    Build([&] { builder(*root_); });
  } catch (...) {
    loadError_ = std::current_exception();
  }
}

void Scene::DestroyDoomed() {
  // Repeats because callbacks and destructors may doom more. Each pass takes the queue away first,
  // so that these additions do not disturb the walk.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    for (const Handle<Component>& component : std::exchange(doomedComponents_, {})) {
      // Empty when the target went earlier, for instance along with its doomed parent.
      if (!component) continue;
      Retire({component.Get()});
      component->object_->MarkChanged();
      auto& siblings = component->object_->components_;
      const auto place = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
      // Holds the component until the end of this pass, so that its destructor runs once it is out
      // of the list and out of Get's cache.
      const auto owned = std::move(*place);
      siblings.erase(place);
      component->object_->ForgetFound();
    }
    for (const Handle<SceneObject>& object : std::exchange(doomedObjects_, {})) {
      if (!object) continue;
      object->Hide();
      Retire(object->ComponentsBelow());
      // The returned owner is dropped at once, which destroys the object and all below it.
      object->TakeFromParent();
    }
  }
}

void Scene::Retire(const std::vector<Component*>& components) {
  bool listed = false;
  for (Component* component : components) {
    component->removed_ = true;
    component->Refresh();
    if (component->created_) Guarded([&] { component->OnRemoved(); });
    listed |= component->listed_ != 0;
  }
  if (!listed) return;
  // Has to happen before the caller frees the components.
  for (auto& list : lists_) std::erase_if(list, [](const Component* component) { return component->removed_; });
}

void Scene::Clear() {
  // Loops since a component may add objects to the root while others are being removed.
  while (!root_->children_.empty()) {
    root_->DestroyChildren();
    DestroyDoomed();
  }
}

}  // namespace brawnik
