// What pets do besides being bubbles.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace popcove {

class Animator;
class Rig;

// Gives the rig on its object the chapter's kind of pet.
class ReplaceCubTarget final : public Component {
 public:
  std::string color;  // the skin

 private:
  void OnCreate() override;
};

// After a rescue, one pet of each colour flies in and stays for as long as this object shows.
class LevelCompleteEffect final : public Component {
 public:
  Routine FlyBirdsAni();

 private:
  void Start() override;
  void OnDisable() override;

  std::vector<Ref<Object>> listBirds;
};

// A pet that parachutes to the ground beside the launcher.
class Cub final : public Component {
 public:
  Routine Fall();
  void Landing();

  Ref<Object> shadow;
  Ref<Object> parachute;
  Ref<Animator> anim;
  Vec2 targetPos;

 private:
  void Start() override;
};

// A collected item: it counts towards the goal, dips, and rises to `targetPos`.
class SmoothMove final : public Component {
 public:
  Routine StartMove();

  Vec2 targetPos;

 private:
  void Start() override;
};

}  // namespace popcove
