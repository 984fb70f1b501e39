#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace popcove {

class ClipPlayer;
class Label;

// Keeps the label on its object up to date with the figure that the object is named for: "Moves", "Score", "Level",
// "Target", "PriceRefill" or "FailedExtraMoves".
class Counter final : public Component {
 public:
  static std::string GetPlus(int boostCount) { return boostCount < 1 ? "+" : std::to_string(boostCount); }

  // Played whenever the text changes, if the template gives one.
  Ref<ClipPlayer> bump;

 private:
  void Start() override;
  void Update() override;

  // None when there is nothing to show.
  std::optional<std::string> CurrentText() const;
  void WarnOfFewMoves();

  Ref<Label> label;
  std::string objName;
  bool dispMsg = false;
};

}  // namespace popcove
