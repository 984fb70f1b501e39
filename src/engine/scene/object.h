#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace popcove {

// What stays the same when an object gets a new parent.
enum class Keep { World, Local };

// A node of the scene tree: a name, a place in the world and the components that give it behaviour.
//
// Every object also has a rectangle, anchored in its parent's. It is empty unless given a size, so things on the board
// can ignore it, while the interface is laid out with nothing else.
class Object final : public Entity {
 public:
  explicit Object(std::string name);
  ~Object() override;

  // A new object at the top of the active scene.
  static Object& Create(std::string name);
  // The first active object of that name, or at a path such as "Canvas/Top/Gold" below one. Skips the doomed.
  static Object* Find(std::string_view nameOrPath);
  // The active objects with that tag, in creation order.
  static std::vector<Object*> FindAllWithTag(std::string_view tag);
  static Object* FindWithTag(std::string_view tag);
  // Active or not.
  static int CountWithTag(std::string_view tag);
  // The components of a type on all active objects, in tree order.
  template <class T>
  static std::vector<T*> FindAllOfType();
  template <class T>
  static T* FindOfType();

  const std::string& Name() const { return name_; }
  void Name(std::string name) { name_ = std::move(name); }
  // The names from the top of the scene down, joined by "/".
  std::string Path() const;
  const std::string& Tag() const { return tag_; }
  void Tag(std::string tag);
  // The collision layer, 0 to 31.
  int Layer() const { return layer_; }
  void Layer(int layer) { Change(layer_, layer); }

  // Life

  bool Active() const { return active_; }
  void Active(bool active);
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Destroys the object and all below it at the end of this frame, or of the frame in which the delay ends.
  void Destroy(double delay = 0);
  void DestroyChildren();
  bool IsDoomed() const;
  // Moves the object out of its scene, so that it outlives it.
  void KeepAcrossScenes();

  // Tree

  // Null at the top of a scene.
  Object* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  void Parent(Object* parent, Keep keep = Keep::World);
  Object& AddChild(std::string name, Vec2 position = {}, Vec2 size = {});
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Object& Child(int index) const { return *children_[index]; }
  // A copy, so the tree may change while it is walked.
  std::vector<Object*> Children() const;
  // A child, active or not, by name or by a path such as "Top/Gold". Skips the doomed.
  Object* FindChild(std::string_view path) const;
  bool IsBelow(const Object& ancestor) const;
  int SiblingIndex() const;
  void SiblingIndex(int index);
  void MoveToFirst() { SiblingIndex(0); }
  void MoveToLast();

  // Components

  // On an active object, OnCreate and OnEnable run before this returns; inside a template, once it is complete.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  // T may be a base class or an interface.
  template <class T>
  T* Get() const;
  template <class T>
  T& GetOrAdd() {
    T* existing = Get<T>();
    return existing ? *existing : Add<T>();
  }
  // These look at this object first, and at inactive objects too.
  template <class T>
  T* GetInParents() const;
  template <class T>
  T* GetInChildren() const;
  template <class T>
  std::vector<T*> GetAllInChildren() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Placement

  Vec2 Position() const { return ToWorld().origin; }
  void Position(Vec2 position);
  // Of the pivot, from the parent's pivot.
  Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition_; }
  void LocalPosition(Vec2 position) { AnchoredPosition(position - AnchorPoint()); }
  float Rotation() const;
  void Rotation(float degrees);
  float LocalRotation() const { return rotation_; }
  void LocalRotation(float degrees) { Change(rotation_, degrees); }
  Vec2 LocalScale() const { return scale_; }
  void LocalScale(Vec2 scale) { Change(scale_, scale); }
  void LocalScale(float scale) { LocalScale({scale, scale}); }
  Vec2 WorldScale() const;
  // Distance into the screen. Among things of equal sorting layer and order, the deeper is drawn first.
  float Depth() const { return depth_ + (parent_ ? parent_->Depth() : 0); }
  void Depth(float depth) { depth_ = depth - (parent_ ? parent_->Depth() : 0); }
  float LocalDepth() const { return depth_; }
  void LocalDepth(float depth) { depth_ = depth; }

  const Affine& ToWorld() const {
    if (stale_) RefreshPlacement();
    return toWorld_;
  }
  Vec2 LocalToWorld(Vec2 point) const { return ToWorld().Point(point); }
  Vec2 WorldToLocal(Vec2 point) const { return ToWorld().Inverse().Point(point); }

  // Rectangle. Anchors and pivot are fractions: (0, 0) is the lower left corner. Both start at the centre.

  const Rect& Anchors() const { return anchors_; }
  void Anchors(const Rect& anchors) { Change(anchors_, anchors); }
  void Anchor(Vec2 point) { Anchors({point, point}); }
  Vec2 Pivot() const { return pivot_; }
  void Pivot(Vec2 pivot) { Change(pivot_, pivot); }
  // Of the pivot, from the anchors.
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  void AnchoredPosition(Vec2 position) { Change(anchoredPosition_, position); }
  // How much larger the rectangle is than the span of its anchors.
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SizeDelta(Vec2 delta) { Change(sizeDelta_, delta); }
  Vec2 Size() const { return stale_ ? AnchorSpan() + sizeDelta_ : size_; }
  void Size(Vec2 size) { SizeDelta(size - AnchorSpan()); }
  // Fills the parent, less a margin on every side.
  void Stretch(float margin = 0);
  Rect LocalRect() const;
  Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

 private:
  friend class Component;
  friend class World;

  Component& Attach(std::unique_ptr<Component> component);
  Object& Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> Detach();
  void MoveUnder(Object& parent, Keep keep);
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);
  static std::vector<Component*> ActiveComponents();

  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkStale();
  }
  void MarkStale();
  void RefreshPlacement() const;
  Vec2 AnchorPoint() const;
  Vec2 AnchorSpan() const;

  // What drawing reads for every object in every frame comes first, to share a cache line or two.
  bool active_ = true;
  bool activeInHierarchy_ = false;
  bool underConstruction_ = false;
  bool doomed_ = false;
  bool placementWatched_ = false;
  mutable bool stale_ = true;  // then so is everything below
  int layer_ = 0;
  float depth_ = 0;
  mutable Affine toWorld_;
  mutable Vec2 size_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Object>> children_;
  Object* parent_ = nullptr;

  Vec2 anchoredPosition_;
  float rotation_ = 0;
  Vec2 scale_{1, 1};
  Rect anchors_{{0.5f, 0.5f}, {0.5f, 0.5f}};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_;
  std::string name_;
  std::string tag_;
};

template <class T>
T* Object::Get() const {
  // Asking for the exact type is by far the most common, and much cheaper than a dynamic cast.
  if constexpr (std::derived_from<T, Component>) {
    for (const auto& component : components_) {
      Component& candidate = *component;
      if (&typeid(candidate) == &typeid(T)) return static_cast<T*>(&candidate);
    }
  }
  if constexpr (!std::is_final_v<T>) {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
  }
  return nullptr;
}

template <class T>
T* Object::GetInParents() const {
  T* own = Get<T>();
  return own || !parent_ ? own : parent_->GetInParents<T>();
}

template <class T>
T* Object::GetInChildren() const {
  if (T* own = Get<T>()) return own;
  for (const auto& child : children_) {
    if (T* found = child->GetInChildren<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetAllInChildren() const {
  std::vector<T*> found;
  auto collect = [&found](const Object& object, auto& recurse) -> void {
    for (const auto& component : object.components_) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const auto& child : object.children_) recurse(*child, recurse);
  };
  collect(*this, collect);
  return found;
}

template <class T>
std::vector<T*> Object::FindAllOfType() {
  std::vector<T*> found;
  for (Component* component : ActiveComponents()) {
    if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
  }
  return found;
}

template <class T>
T* Object::FindOfType() {
  for (Component* component : ActiveComponents()) {
    if (T* match = dynamic_cast<T*>(component)) return match;
  }
  return nullptr;
}

template <class T>
T* Component::Get() const {
  return Self().Get<T>();
}

}  // namespace popcove
