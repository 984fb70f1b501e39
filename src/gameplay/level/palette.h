// The kinds of bubble there are. A cell of a level file is an index into this list.
#pragma once

#include <string>
#include <vector>

#include "core/types/item_color.h"
#include "engine/base/record.h"
#include "engine/scene/template.h"

namespace popcove {

enum class ItemTypes {
  Simple,
  Rotation,   // the centre piece of a turning grid
  Cub,        // a trapped pet
  Extra,      // carries a power
  Breakable,  // turns into another kind when it is hit
  Center,     // no bubble at all, but an object made from the kind's template
  Boss,
  Simple2,  // has two colours
  Climb,
};
ENUM_NAMES(ItemTypes, Simple, Rotation, Cub, Extra, Breakable, Center, Boss, Simple2, Climb)

enum class Powerups { NONE, FIRE, GROW, WATER, TRIPLE, LASER };
ENUM_NAMES(Powerups, NONE, FIRE, GROW, WATER, TRIPLE, LASER)

// How a kind's overlay relates to the bubble's own picture.
enum class ApplyingPrefabTypes { Replace, Apply, Behind };
ENUM_NAMES(ApplyingPrefabTypes, Replace, Apply, Behind)

struct ItemKind {
  // The kind that a layered bubble turns into; the empty cell when there is none.
  const ItemKind& GetNextBallAfterDestroy() const;
  // Whether it has to go before a board counts as cleared.
  bool IsTarget() const;
  // A layered bubble that no hit opens, only a match beside it.
  bool IsShell() const;
  // Whether it joins a group by its one colour.
  bool MatchesByColor() const { return itemType == ItemTypes::Simple || itemType == ItemTypes::Cub; }
  // Appends the colours by which it can be matched and which the list lacks.
  void AddColorsTo(std::vector<ItemColor>& colors) const;

  std::string id;
  std::string sprite;
  ItemColor color = ItemColor::NONE;
  ItemTypes itemType = ItemTypes::Simple;
  Powerups powerUp = Powerups::NONE;
  Template prefab;
  ApplyingPrefabTypes applyingPrefab = ApplyingPrefabTypes::Replace;
  Template onDestroyEffect;
  int appearBallAfterDestroyNum = 0;
  int score = 10;
  std::vector<ItemColor> doubleColor;
  JSON_FIELDS(id, sprite, color, itemType, powerUp, prefab, applyingPrefab, onDestroyEffect, appearBallAfterDestroyNum,
              score, doubleColor)
};

// The palette, read from the resource of the same name.
struct LevelEditorBase {
  static inline const LevelEditorBase* THIS = nullptr;

  // Does nothing the second time. A missing or malformed palette ends the run.
  static void Load();

  // Null for the empty cell and for an index outside the palette.
  const ItemKind* KindAt(int index) const;
  // The first of each sort; null when there is none.
  const ItemKind* PlainKind(ItemColor color) const;
  const ItemKind* PowerKind(Powerups power) const;
  // The kind as it looks in a chapter.
  const ItemKind& InChapter(const ItemKind& kind, int chapter) const;
  Template BirdOfChapter(int chapter) const;
  std::vector<std::string> GetItemsName() const;

  std::vector<ItemKind> items;
  std::vector<ItemKind> expandItemKind;
  std::vector<Template> BubbleBirdflyani;
  bool showPopupScores = true;
  int CostIfRefill = 12;
  int ExtraFailedMoves = 5;
  JSON_FIELDS(items, expandItemKind, BubbleBirdflyani, showPopupScores, CostIfRefill, ExtraFailedMoves)
};

}  // namespace popcove
