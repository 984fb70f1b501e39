// Components that fit what is laid out for a 9:16 screen to the real one.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace popcove {

// Grows its object on screens narrower than 9:16 and shrinks it on wider ones.
class BGWidthMatchFull final : public Component {
  void OnCreate() override;
};

// The same, but it only shrinks.
class BGWidthPadMatchFull final : public Component {
  void OnCreate() override;
};

// Sets the camera on its object so that the map, or the board, fills the screen's width.
class CameraSize final : public Component {
 public:
  static float ForBoard();

 private:
  void OnCreate() override;
};

// Lifts the level's bottom panel above the banner, unless the player has bought the ads away.
class BottomPanel final : public Component {
  void Start() override;
};

struct RatioPosElement {
  float cameraSize = 0;
  Vec2 pos;
};

struct RatioPos {
  Ref<Object> targetObject;
  std::string name;
  std::vector<RatioPosElement> ratioList;
};

// A collection of hand-made placements, for authoring.
struct RatioPosScriptable {
  // Updates the entry of the same object or name, or adds one.
  void Save(const RatioPos& ratioPos);
  // Null when the object has none.
  const RatioPos* Load(const Object& object) const;

  std::vector<RatioPos> ratioList;
};

// Moves its object to the place listed for exactly the camera's size, if there is one.
class ResolutionAdjuster final : public Component {
 public:
  std::vector<RatioPosElement> ratioList;
  RatioPosScriptable storage;

 private:
  void Start() override;
};

}  // namespace popcove
