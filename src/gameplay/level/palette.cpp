/*
 * Loads the list of bubble kinds once and answers lookups in it by cell number, colour, power and
 * chapter. Load must come before the ItemKind methods that follow a layered bubble to its next
 * kind, because they reach the list through THIS. Most lookups hand out pointers or references
 * into the list, not copies.
 */
#include "gameplay/level/palette.h"

#include <algorithm>

#include "engine/app/app.h"
#include "engine/app/resources.h"
#include "engine/base/immortal.h"

namespace popcove {
namespace {

constexpr const char* kPalettePath = "LevelEditorBase";

// The answer points into the vector, so it holds only while the vector is left unchanged.
const ItemKind* FirstKind(const std::vector<ItemKind>& kinds, auto matches) {
  auto found = std::ranges::find_if(kinds, matches);
  return found == kinds.end() ? nullptr : &*found;
}

}  // namespace

template <>
struct JsonCodec<Template> {
  static Json Write(const Template& value) { return value.Path(); }
  static bool Read(const Json& json, Template& value, JsonFault& fault) {
    value = Template(json.AsText());
    return json.IsText() || fault.Expected("the path of a template");
  }
};

const ItemKind& ItemKind::GetNextBallAfterDestroy() const {
  const ItemKind* next = LevelEditorBase::THIS->KindAt(appearBallAfterDestroyNum);
  // The default number 0 has no kind and falls back to the first item, which Load makes sure
  // exists.
  return next ? *next : LevelEditorBase::THIS->items.front();
}

bool ItemKind::IsShell() const {
  return itemType == ItemTypes::Breakable && GetNextBallAfterDestroy().color == ItemColor::random;
}

bool ItemKind::IsTarget() const {
  // An ordinary breakable layer does not count, but a shell does: its next kind has the colour
  // random.
  return color != ItemColor::Unbreakable && (itemType != ItemTypes::Breakable || IsShell());
}

void ItemKind::AddColorsTo(std::vector<ItemColor>& colors) const {
  auto add = [&colors](ItemColor candidate) {
    // Relies on the real colours standing together in ItemColor, from BLUE to ORANGE.
    bool isReal = candidate >= ItemColor::BLUE && candidate <= ItemColor::ORANGE;
    if (isReal && std::ranges::count(colors, candidate) == 0) colors.push_back(candidate);
  };
  // A Simple2 kind adds its doubleColor entries and not its color, since MatchesByColor is false
  // for it.
  if (itemType == ItemTypes::Simple2) std::ranges::for_each(doubleColor, add);
  if (MatchesByColor()) add(color);
}

void LevelEditorBase::Load() {
  if (THIS) return;
  LevelEditorBase& palette = Immortal<LevelEditorBase>();
  std::string error = "the file is missing";
  std::optional<std::string> text = Resources::Text(kPalettePath);
  if (auto loaded = text ? ParseJson<LevelEditorBase>(*text, &error) : std::nullopt) {
    palette = std::move(*loaded);
  } else {
    App::Fail(std::string(kPalettePath) + ": " + error);
  }
  if (palette.items.empty()) palette.items.emplace_back();
  THIS = &palette;
}

const ItemKind* LevelEditorBase::KindAt(int index) const {
  // With 30 items, 1 to 29 have a kind, while -1, 0 and 30 give null.
  return index > 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

const ItemKind* LevelEditorBase::PlainKind(ItemColor color) const {
  return FirstKind(items, [color](auto& kind) { return kind.itemType == ItemTypes::Simple && kind.color == color; });
}

const ItemKind* LevelEditorBase::PowerKind(Powerups power) const {
  return FirstKind(items, [power](auto& kind) { return kind.itemType == ItemTypes::Extra && kind.powerUp == power; });
}

const ItemKind& LevelEditorBase::InChapter(const ItemKind& kind, int chapter) const {
  if (chapter < 2) return kind;
  // For the id "cub" and chapter 2 this looks for "cub_2"; without such a variant the kind itself
  // is returned.
  std::string id = kind.id + "_" + std::to_string(chapter);
  const ItemKind* variant = FirstKind(expandItemKind, [&id](auto& candidate) { return candidate.id == id; });
  return variant ? *variant : kind;
}

Template LevelEditorBase::BirdOfChapter(int chapter) const {
  // An empty list would give clamp an upper bound of 0 below its lower bound of 1, which is
  // undefined behaviour. With 3 birds, chapter 5 takes index 2 and chapter 0 takes index 0.
  if (BubbleBirdflyani.empty()) return {};
  return BubbleBirdflyani[std::clamp(chapter, 1, static_cast<int>(BubbleBirdflyani.size())) - 1];
}

std::vector<std::string> LevelEditorBase::GetItemsName() const {
  std::vector<std::string> names;
  // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
  for (const ItemKind& kind : items) names.push_back(kind.sprite.substr(kind.sprite.rfind('/') + 1));
  return names;
}

}  // namespace popcove
