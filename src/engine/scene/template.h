// Templates: functions that build an object, filed under a resource path.
//
//   void BuildNotice(Object& root) { ... }
//   const TemplateEntry kNotice("Prefabs/Notice", BuildNotice);
//
//   auto* notice = Instantiate<Notice>(Template("Prefabs/Notice"), &parent);
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace popcove {

class Template {
 public:
  using Builder = std::function<void(Object& root)>;

  Template() = default;
  // The template filed under a path. It is looked up when it is used.
  explicit Template(std::string path) : path_(std::move(path)) {}
  // A template that is filed nowhere, such as the row of one list.
  Template(std::string name, Builder build) : path_(std::move(name)), build_(std::move(build)) {}

  static std::vector<std::string> AllPaths();

  // Whether one was given at all; Exists tells whether it can be built.
  explicit operator bool() const { return !path_.empty(); }
  bool Exists() const { return FindBuilder() != nullptr; }
  const std::string& Path() const { return path_; }
  // The last part of the path.
  std::string Name() const { return path_.substr(path_.rfind('/') + 1); }

  // Builds into an existing object, so that one template can extend another. False when it is missing.
  bool BuildInto(Object& root) const;

 private:
  const Builder* FindBuilder() const;

  std::string path_;
  Builder build_;
};

struct TemplateEntry {
  TemplateEntry(std::string path, Template::Builder build);
};

// Makes a copy named after the template with "(Clone)"; its components are created and enabled before this returns.
// Null for an empty template, and for a missing one, which is also an error.
Object* Instantiate(const Template& source, Object* parent = nullptr);
Object* Instantiate(const Template& source, Vec2 worldPosition, Object* parent = nullptr);

// The same, answering a component of the copy.
template <class T, class... Where>
T* Instantiate(const Template& source, Where... where) {
  Object* copy = Instantiate(source, where...);
  return copy ? copy->Get<T>() : nullptr;
}

}  // namespace popcove
