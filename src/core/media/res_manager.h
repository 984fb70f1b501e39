// Loading the shipped resources by path.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/template.h"

namespace popcove {

enum class ItemColor;

using STextAssetDictionary = std::map<std::string, std::string>;
using ITextAssetDictionary = std::map<int, std::string>;

// A missing resource is answered with none or an empty value and is no error: the caller decides.
namespace ResManager {

// T is Sprite or Template.
template <class T>
T getResource(const std::string& path);
template <>
Sprite getResource(const std::string& path);
template <>
Template getResource(const std::string& path);

std::optional<std::string> getResourceTxt(const std::string& path);
Sprite getResourceTexture(const std::string& path);
Sprite getBubbleCollectIcon(ItemColor color, bool withFrame);
Sprite getEquipIcon(int id);
Sprite getEquipTex(int id);

}  // namespace ResManager

// These log what is missing. An atlas is all the sprites below one path.
namespace LoadMgr {

Sprite LoadAtlasSprite(const std::string& atlasPath, const std::string& spriteName);
// Empty when the atlas has not been loaded.
Sprite FindSpriteFormBuffer(const std::string& atlasPath, const std::string& spriteName);
Sprite SpriteFormAtlas(const std::vector<Sprite>& atlas, const std::string& spriteName);
void LoadAtlas(const std::string& atlasPath);
void DeleteAtlas(const std::string& atlasPath);

Sprite LoadSprite(const std::string& path);
// A new copy of a template.
Object* LoadRes(const std::string& path, Object* parent = nullptr);

}  // namespace LoadMgr
}  // namespace popcove
