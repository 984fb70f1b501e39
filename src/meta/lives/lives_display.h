// The two faces of the lives counter: counted lives, and the countdown of unlimited ones.
#pragma once

#include <string>

#include "core/types/items.h"
#include "engine/scene/component.h"

namespace popcove {

class Image;
class Label;

// How many lives the player has, and when the next one comes. Any of its parts may be left unset.
class PhysicalShow final : public Component {
 public:
  Ref<Image> progressImage;  // filled by lives over the cap
  Ref<Label> countText;
  Ref<Label> needTimeText;

 private:
  void Start() override;

  void OnItemChange(MyItemType kind, int count, int change);
  void Show();
};

// Takes the place of `normalTimeObj` while unlimited lives run. Its object must be active at first, to start.
class EnergyInfiniteCom final : public Component {
 public:
  Ref<Object> normalTimeObj;
  Ref<Label> timeTxt;

 private:
  void Start() override;

  void Switch(bool unlimited);
  void ShowSeconds(int seconds);
};

}  // namespace popcove
