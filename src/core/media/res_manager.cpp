/*
 * Builds resource paths, looks them up and keeps loaded atlases in memory. ResManager passes a
 * miss on silently, while LoadSprite and LoadRes log it. An atlas is a list of sprites cached
 * under its path: LoadAtlas fills it once, the lookups search it by sprite name, and DeleteAtlas
 * drops it so that the next load reads it again.
 */
#include "core/media/res_manager.h"

#include "core/types/item_color.h"
#include "engine/app/resources.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"

namespace popcove {
namespace {

struct LoadedAtlases : std::map<std::string, std::vector<Sprite>> {};

LoadedAtlases& Atlases() { return Immortal<LoadedAtlases>(); }

}  // namespace

template <>
Sprite ResManager::getResource(const std::string& path) {
  return Sprite::Find(path);
}

template <>
Template ResManager::getResource(const std::string& path) {
  Template source(path);
  // An empty Template stands for a missing one; LoadRes tests for it.
  return source.Exists() ? source : Template();
}

std::optional<std::string> ResManager::getResourceTxt(const std::string& path) { return Resources::Text(path); }
Sprite ResManager::getResourceTexture(const std::string& path) { return Sprite::Find(path); }

Sprite ResManager::getBubbleCollectIcon(ItemColor color, bool withFrame) {
  // The framed picture has the same name with a 2 at the end.
  return Sprite::Find("BubbleCollectIcon/" + NameOf(color) + (withFrame ? "2" : ""));
}

Sprite ResManager::getEquipIcon(int id) { return Sprite::Find("EquipIcon/" + std::to_string(id)); }
Sprite ResManager::getEquipTex(int id) { return Sprite::Find("EquipTex/" + std::to_string(id)); }

Sprite LoadMgr::LoadAtlasSprite(const std::string& atlasPath, const std::string& spriteName) {
  LoadAtlas(atlasPath);
  return FindSpriteFormBuffer(atlasPath, spriteName);
}

Sprite LoadMgr::FindSpriteFormBuffer(const std::string& atlasPath, const std::string& spriteName) {
  auto atlas = Atlases().find(atlasPath);
  // An atlas that is not loaded gives an empty sprite without a log entry; a name missing from a
  // loaded one is logged by SpriteFormAtlas.
  return atlas == Atlases().end() ? Sprite() : SpriteFormAtlas(atlas->second, spriteName);
}

Sprite LoadMgr::SpriteFormAtlas(const std::vector<Sprite>& atlas, const std::string& spriteName) {
  auto found = std::ranges::find(atlas, spriteName, &Sprite::Name);
  if (found != atlas.end()) return *found;
  Log::Warning("图片名:{};在图集中找不到", spriteName);
  return {};
}

void LoadMgr::LoadAtlas(const std::string& atlasPath) {
  auto [atlas, isNew] = Atlases().try_emplace(atlasPath);
  // An atlas without sprites counts as loaded too, so its path is not searched again before
  // DeleteAtlas.
  if (!isNew) return;
  for (const std::string& path : Sprite::Paths(atlasPath + "/")) atlas->second.emplace_back(path);
}

void LoadMgr::DeleteAtlas(const std::string& atlasPath) { Atlases().erase(atlasPath); }

Sprite LoadMgr::LoadSprite(const std::string& path) {
  Sprite sprite = Sprite::Find(path);
  if (!sprite) Log::Error("load texture2d error file:{}", path);
  return sprite;
}

Object* LoadMgr::LoadRes(const std::string& path, Object* parent) {
  Template source = ResManager::getResource<Template>(path);
  if (!source) Log::Error("load res error file:{}", path);
  return Instantiate(source, parent);
}

}  // namespace popcove
