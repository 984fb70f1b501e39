/*
 * Turns templates into live objects. Both Instantiate overloads go through MakeCopy, which adds a
 * child under the parent or the scene root and has World::Construct run the builder on it. The
 * builder comes from the template itself or from the catalog that TemplateEntry fills, and the
 * catalog is searched at each use, so a Template may be made before its path is filed.
 */
#include "engine/scene/template.h"

#include <optional>

#include "engine/base/catalog.h"
#include "engine/scene/world.h"

namespace popcove {
namespace {

struct FiledTemplate {
  Template::Builder build;
};

Object* MakeCopy(const Template& source, Object* parent, std::optional<Vec2> position) {
  if (!source) return nullptr;
  if (!source.Exists()) {
    Log::MissingResource("template", source.Path());
    return nullptr;
  }
  World& world = World::Get();
  Object& copy = (parent ? *parent : world.SceneRoot()).AddChild(source.Name() + "(Clone)");
  // The position is set after the builder has run, so it overrides whatever place the builder
  // chose.
  world.Construct(copy, [&](Object& root) {
    source.BuildInto(root);
    if (position) root.Position(*position);
  });
  return &copy;
}

}  // namespace

std::vector<std::string> Template::AllPaths() {
  std::vector<std::string> paths;
  for (const auto& [path, filed] : Catalog<FiledTemplate>::All()) paths.push_back(path);
  return paths;
}

const Template::Builder* Template::FindBuilder() const {
  // A builder of its own wins, and path_ then serves only as a name.
  if (build_) return &build_;
  const FiledTemplate* filed = Catalog<FiledTemplate>::Find(path_);
  return filed ? &filed->build : nullptr;
}

bool Template::BuildInto(Object& root) const {
  const Builder* build = FindBuilder();
  if (!build) {
    Log::MissingResource("template", path_);
    return false;
  }
  (*build)(root);
  return true;
}

TemplateEntry::TemplateEntry(std::string path, Template::Builder build) {
  Catalog<FiledTemplate>::Add(std::move(path), {std::move(build)});
}

Object* Instantiate(const Template& source, Object* parent) { return MakeCopy(source, parent, std::nullopt); }

Object* Instantiate(const Template& source, Vec2 worldPosition, Object* parent) {
  return MakeCopy(source, parent, worldPosition);
}

}  // namespace popcove
