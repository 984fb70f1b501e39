/*
 * Keeps the two object trees, calls the components' steps in order and takes destroyed things
 * apart. A component waits in unstarted_ until RunStarts moves it to stepping_, the list that
 * RunStep walks. Destruction is only noted in dooms_ and removals_; RunDestruction later passes
 * each entry through Finish and Bury into remains_, where it stays allocated while something
 * refers to it.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/app/time.h"
#include "engine/base/immortal.h"

namespace popcove {

World::World() : sceneRoot_(MakeRoot()), persistentRoot_(MakeRoot()) {}

World& World::Get() { return Immortal<World>(); }

std::unique_ptr<Object> World::MakeRoot() {
  auto root = std::make_unique<Object>("");
  // A root has no parent to take its activity from, so the flag is set by hand.
  root->activeInHierarchy_ = true;
  return root;
}

void World::Construct(Object& object, const Builder& build) {
  object.underConstruction_ = true;
  object.RefreshActive();
  build(object);
  object.underConstruction_ = false;
  object.RefreshActive();
}

// Lower update order first, then lower serial. Both references are followed unchecked, so callers
// drop the dead ones before sorting or merging.
bool World::RunsBefore(const Ref<Component>& a, const Ref<Component>& b) {
  return std::pair(a->UpdateOrder(), a->Serial()) < std::pair(b->UpdateOrder(), b->Serial());
}

void World::RunStarts() {
  // What a Start creates is started in the same go.
  while (!unstarted_.empty()) {
    // Taking the whole queue leaves unstarted_ free to grow while the Starts below run.
    std::vector<Ref<Component>> batch = std::exchange(unstarted_, {});
    std::erase_if(batch, [](const auto& component) { return !component; });
    std::sort(batch.begin(), batch.end(), RunsBefore);
    std::erase_if(stepping_, [](const auto& component) { return !component; });
    // Marks where the old, sorted part ends and this batch begins.
    auto known = std::ssize(stepping_);
    for (const Ref<Component>& component : batch) {
      // A component skipped here has left the queue, so it starts only if it is scheduled again.
      // The started_ test also covers one that was queued twice.
      if (component->started_ || !component->running_ || component->Self().IsDoomed()) continue;
      component->started_ = true;
      stepping_.push_back(component);
      component->Start();
    }
    // Both parts are sorted already, so a merge is enough: orders 0 and 5 with a new 3 give 0, 3,
    // 5.
    std::inplace_merge(stepping_.begin(), stepping_.begin() + known, stepping_.end(), RunsBefore);
  }
}

// The loop follows each reference unchecked and would break if stepping_ grew under it. New
// components therefore wait for RunStarts, and destruction waits for RunDestruction.
void World::RunStep(Component::Step step, void (Component::*method)()) {
  std::erase_if(stepping_, [](const auto& component) { return !component || component->steps_ == 0; });
  for (const Ref<Component>& ref : stepping_) {
    Component& component = *ref;
    if (component.running_ && (component.steps_ & step)) (component.*method)();
  }
}

void World::RunFixedUpdates() { RunStep(Component::kFixedUpdate, &Component::FixedUpdate); }
void World::RunUpdates() { RunStep(Component::kUpdate, &Component::Update); }
void World::RunLateUpdates() { RunStep(Component::kLateUpdate, &Component::LateUpdate); }

void World::Notify(const std::function<void(Component&)>& call) {
  std::vector<Component*> listeners = Object::ActiveComponents();
  std::sort(listeners.begin(), listeners.end(), RunsBefore);
  for (Component* component : listeners) {
    // Asked just before each call, since an earlier listener may have stopped this one.
    if (component->running_) call(*component);
  }
}

void World::NotifyPause(bool paused) {
  Notify([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
  Notify([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::NotifyQuit() {
  Notify([](Component& component) { component.OnApplicationQuit(); });
}

// Must run while the object still has its old tag, because that is where the old entry is looked
// up. An empty tag only removes the entry.
void World::Retag(Object& object, const std::string& tag) {
  if (!object.Tag().empty()) tagged_[object.Tag()].erase(object.Serial());
  if (!tag.empty()) tagged_[tag][object.Serial()] = &object;
}

std::vector<Object*> World::ActiveWithTag(std::string_view tag) const {
  std::vector<Object*> found;
  auto objects = tagged_.find(tag);
  if (objects == tagged_.end()) return found;
  // The inner map is keyed by serial, so the result comes in serial order.
  for (auto [serial, object] : objects->second) {
    if (object->ActiveInHierarchy()) found.push_back(object);
  }
  return found;
}

// Counts inactive objects too, unlike ActiveWithTag.
int World::CountWithTag(std::string_view tag) const {
  auto objects = tagged_.find(tag);
  return objects == tagged_.end() ? 0 : static_cast<int>(objects->second.size());
}

void World::ScheduleDestruction(Object& object, double delay) { dooms_.push_back({object, Time::Now() + delay}); }

void World::RunDestruction() {
  while (DestroyDue()) {
  }
  Routines::Sweep();
  // Frees only what nobody refers to any more; the rest is tried again at the next run.
  std::erase_if(remains_, [](const auto& entity) { return !entity->IsReferredTo(); });
}

// Answers whether anything was destroyed, since an OnDestroy may doom more.
bool World::DestroyDue() {
  std::vector<Ref<Object>> due;
  // Due entries move to a local list first, so an OnDestroy can add to dooms_ during the loops
  // below. An entry for later is dropped early if its object is already gone.
  std::erase_if(dooms_, [&due](const Doom& doom) {
    if (doom.time > Time::Now()) return !doom.object;
    due.push_back(doom.object);
    return true;
  });
  std::vector<Ref<Component>> removals = std::exchange(removals_, {});

  for (const Ref<Component>& component : removals) {
    if (!component) continue;
    component->Finish();
    auto& siblings = component->Self().components_;
    auto place = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
    Bury(std::move(*place));
    siblings.erase(place);
  }
  for (const Ref<Object>& object : due) {
    // Empty when the object was doomed twice, or went down with a parent earlier in this loop.
    if (!object) continue;
    Finish(*object);
    // Its last place in the world stays readable.
    Vec2 position = object->Position();
    std::unique_ptr<Object> detached = object->Detach();
    detached->Position(position);
    Bury(std::move(detached));
  }
  return !due.empty() || !removals.empty();
}

// Every component of the branch hears of its end while all the others still live.
void World::Finish(Object& object) {
  object.doomed_ = true;
  // The flag that keeps a branch asleep in Construct puts it to sleep here, and it is not cleared
  // again.
  object.underConstruction_ = true;
  object.RefreshActive();
  for (Component* component : object.GetAllInChildren<Component>()) component->Finish();
}

void World::Bury(std::unique_ptr<Object> object) {
  // Every component and child becomes an entry of its own, so each can be freed separately: an
  // object with two components and one bare child leaves four entries.
  for (auto& component : std::exchange(object->components_, {})) Bury(std::move(component));
  for (auto& child : std::exchange(object->children_, {})) {
    Vec2 position = child->Position();
    child->parent_ = nullptr;
    child->Position(position);
    Bury(std::move(child));
  }
  // The tag index holds plain pointers, so the object must leave it before its memory can go.
  Retag(*object, "");
  object->MarkStale();
  object->MarkDestroyed();
  remains_.push_back(std::move(object));
}

void World::Bury(std::unique_ptr<Component> component) {
  component->MarkDestroyed();
  remains_.push_back(std::move(component));
}

void World::Unload(std::unique_ptr<Object>& root) {
  unloading_ = true;
  RunDestruction();
  Finish(*root);
  // The fresh root is in place before the old one is buried, so there is a valid root throughout.
  Bury(std::exchange(root, MakeRoot()));
  // Handles whatever the OnDestroy calls of the old branch doomed.
  RunDestruction();
  // Frees even what is still referred to, from either tree.
  remains_.clear();
  unloading_ = false;
}

void World::UnloadScene() { Unload(sceneRoot_); }

void World::UnloadEverything() {
  Unload(sceneRoot_);
  Unload(persistentRoot_);
}

}  // namespace popcove
