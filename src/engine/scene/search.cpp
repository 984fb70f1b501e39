// Finding objects by name, path, tag and component.
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace popcove {
namespace {

// Visits the active objects that are not about to be destroyed, in tree order, until the visitor answers one.
template <class Visitor>
Object* SearchBelow(const Object& parent, Visitor& visit) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Object& child = parent.Child(i);
    // Skips the whole branch, as nothing below an inactive or doomed object can be active or
    // outlast it.
    if (!child.ActiveInHierarchy() || child.IsDoomed()) continue;
    if (Object* found = visit(child)) return found;
    if (Object* found = SearchBelow(child, visit)) return found;
  }
  return nullptr;
}

template <class Visitor>
Object* Search(Visitor visit) {
  // The roots are only starting points: the visitor never gets one, so no search can return one.
  for (Object* root : World::Get().Roots()) {
    if (Object* found = SearchBelow(*root, visit)) return found;
  }
  return nullptr;
}

// "a/b/c" becomes "a" and "b/c".
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view path) {
  std::size_t slash = path.find('/');
  // Without a slash the rest is empty, which callers take as the end of the path. "a/" therefore
  // finds the same as "a".
  if (slash == std::string_view::npos) return {path, {}};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

Object* Object::Find(std::string_view nameOrPath) {
  return Search([path = SplitFirst(nameOrPath)](Object& object) -> Object* {
    if (object.Name() != path.first) return nullptr;
    Object* found = path.second.empty() ? &object : object.FindChild(path.second);
    // Null sends the search on to the next object of that name, so a first "Canvas" without an
    // active "Top/Gold" does not hide a second one that has it.
    return found && found->ActiveInHierarchy() ? found : nullptr;
  });
}

Object* Object::FindChild(std::string_view path) const {
  auto [name, rest] = SplitFirst(path);
  for (const auto& child : children_) {
    // Names need not be unique. If the first "Top" has no "Gold" below it, the loop goes on to try
    // the next "Top".
    if (child->doomed_ || child->name_ != name) continue;
    if (Object* found = rest.empty() ? child.get() : child->FindChild(rest)) return found;
  }
  return nullptr;
}

std::vector<Object*> Object::FindAllWithTag(std::string_view tag) { return World::Get().ActiveWithTag(tag); }

int Object::CountWithTag(std::string_view tag) { return World::Get().CountWithTag(tag); }

Object* Object::FindWithTag(std::string_view tag) {
  std::vector<Object*> all = FindAllWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<Component*> Object::ActiveComponents() {
  std::vector<Component*> all;
  // The visitor never answers with an object, which makes the search walk every active branch to
  // its end.
  Search([&all](Object& object) -> Object* {
    for (const auto& component : object.components_) all.push_back(component.get());
    return nullptr;
  });
  return all;
}

}  // namespace popcove
