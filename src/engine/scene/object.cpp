// An object's life and its place in the tree.
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace popcove {

Object::Object(std::string name) : name_(std::move(name)) {}
Object::~Object() = default;

Object& Object::Create(std::string name) { return World::Get().SceneRoot().AddChild(std::move(name)); }

// Parent() is null when the node above is a root, so the walk stops there and a root's own name is
// left out.
std::string Object::Path() const { return Parent() ? parent_->Path() + "/" + name_ : name_; }

void Object::Tag(std::string tag) {
  // The world is told while tag_ still holds the old tag, and before the move below empties the
  // argument.
  if (IsAlive()) World::Get().Retag(*this, tag);
  tag_ = std::move(tag);
}

void Object::Active(bool active) {
  active_ = active;
  RefreshActive();
}

// The flags of the whole branch change first, so that the components called find a consistent tree.
void Object::RefreshActive() {
  std::vector<Component*> affected;
  SpreadActive(affected);
  // Two passes: CreateIfDue has been called across the whole branch before SyncRunning is called
  // on any of it.
  for (Component* component : affected) component->CreateIfDue();
  for (Component* component : affected) component->SyncRunning();
}

void Object::SpreadActive(std::vector<Component*>& affected) {
  bool active = active_ && !underConstruction_ && IsAlive() && (!parent_ || parent_->activeInHierarchy_);
  // A child's flag hangs on its parent's, so where this one stays as it was, nothing below can
  // differ and the walk stops. Active(true) under an inactive parent sets active_ but ends here.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (const auto& component : components_) {
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : children_) child->SpreadActive(affected);
}

void Object::Destroy(double delay) {
  if (!IsAlive() || doomed_) return;
  // Only an immediate destruction dooms the object. After Destroy(2) doomed_ is still false, so a
  // later Destroy() gets past the check above and is scheduled too.
  doomed_ = delay <= 0;
  World::Get().ScheduleDestruction(*this, delay);
}

void Object::DestroyChildren() {
  for (const auto& child : children_) child->Destroy();
}

bool Object::IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }

void Object::KeepAcrossScenes() { MoveUnder(World::Get().PersistentRoot(), Keep::World); }

void Object::Parent(Object* parent, Keep keep) {
  if (parent) return MoveUnder(*parent, keep);
  World& world = World::Get();
  MoveUnder(IsBelow(world.PersistentRoot()) ? world.PersistentRoot() : world.SceneRoot(), keep);
}

void Object::MoveUnder(Object& parent, Keep keep) {
  if (!IsAlive() || &parent == parent_) return;
  if (&parent == this || parent.IsBelow(*this)) return Log::Error("\"{}\" cannot become its own child", name_);
  if (!parent.IsAlive()) return Destroy();

  // Read while the old parent is still linked, since each of these is worked out through parent_.
  // After Detach they would leave the old ancestors out.
  Vec2 position = Position();
  Vec2 scale = WorldScale();
  float rotation = Rotation();
  float depth = Depth();
  parent.Adopt(Detach());
  if (keep == Keep::World) {
    Vec2 outer = parent.WorldScale();
    // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. A parent that is flat on
    // either axis cannot be divided by, so the local scale then stays as it was.
    if (outer.x != 0 && outer.y != 0) LocalScale({scale.x / outer.x, scale.y / outer.y});
    Position(position);
    Rotation(rotation);
    Depth(depth);
  }
  RefreshActive();
}

Object& Object::AddChild(std::string name, Vec2 position, Vec2 size) {
  Object& child = Adopt(std::make_unique<Object>(std::move(name)));
  child.anchoredPosition_ = position;
  child.sizeDelta_ = size;
  child.activeInHierarchy_ = activeInHierarchy_;
  // A late completion may still build on a destroyed parent. What it makes never runs, and goes with the frame.
  if (!IsAlive()) child.Destroy();
  return child;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
  child->parent_ = this;
  child->MarkStale();
  return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
  // Needs a parent, and the index has to be found before parent_ is cleared. Moving the pointer
  // out before the erase keeps the object alive.
  auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  return self;
}

std::vector<Object*> Object::Children() const {
  std::vector<Object*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

bool Object::IsBelow(const Object& ancestor) const {
  return parent_ && (parent_ == &ancestor || parent_->IsBelow(ancestor));
}

int Object::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  auto from = siblings.begin() + SiblingIndex();
  auto to = siblings.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
  // The siblings in between shift by one place. In A B C D, moving A to index 2 gives B C A D, and
  // moving D to index 1 gives A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

void Object::MoveToLast() {
  if (parent_) SiblingIndex(parent_->ChildCount() - 1);
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.object_ = this;
  if (!IsAlive()) added.Remove();
  added.CreateIfDue();
  added.SyncRunning();
  return added;
}

}  // namespace popcove
