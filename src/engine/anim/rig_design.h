// What a cut-out rig is made of: parts, skins and animations. All lengths are in art units, y up.
//
//   const RigEntry kCrab("Rigs/Crab", RigDesign()
//       .Part("claw", "crab/claw_{skin}", {.parent = "body", .at = {40, 10}})
//       .Part("body", "crab/body_{skin}")
//       .Skin("RED", "red").Skin("BLUE", "blue")
//       .Animation("idle", Clip().ScaleY("body", Swing(1, 1.05f, 2)).Looping())
//       .Animation("snap", Clip().Rotate("claw", Swing(0, 40, 0.4f, 2)).Then("idle"))
//       .StartWith("idle"));
//
// To move the whole figure, hang its parts from a joint and animate that.
#pragma once

#include <string_view>

#include "engine/anim/clip.h"
#include "engine/base/ordered_map.h"
#include "engine/draw/drawable.h"

namespace popcove {

// How a part stands at rest. It turns and scales about its sprite's pivot.
struct PartRest {
  std::string parent = {};  // listed before or after it; none for the rig itself
  Vec2 at = {};             // from the parent's pivot
  float rotation = 0;
  Vec2 scale = {1, 1};
  Color tint = kWhite;
  bool active = true;
  Blend blend = Blend::Alpha;
};

class RigDesign {
 public:
  static constexpr int kNoPart = -1;

  struct PartData {
    std::string name;
    std::string picture;
    PartRest rest;
    int parent = kNoPart;
  };
  struct SkinData {
    std::string name;
    std::string text;
    OrderedMap<std::string, std::string> pictures;
  };
  struct AnimationData {
    std::string name;
    Clip clip;
    std::vector<int> parts;  // for each track
  };

  // Parts are drawn in the order they are listed, back to front. One without a picture is a joint.
  RigDesign& Part(std::string name, std::string picture = {}, PartRest rest = {});
  // `text` stands for "{skin}" in the pictures' paths; `pictures` replaces those of single parts, with "" for none.
  // The first skin is worn until another is chosen.
  RigDesign& Skin(std::string name, std::string text, OrderedMap<std::string, std::string> pictures = {});
  RigDesign& Animation(std::string name, Clip clip);
  // What a new rig plays until it is told otherwise.
  RigDesign& StartWith(std::string animation);

  const std::vector<PartData>& Parts() const { return parts_; }
  const std::vector<SkinData>& Skins() const { return skins_; }
  const std::vector<AnimationData>& Animations() const { return animations_; }
  const std::string& StartingAnimation() const { return starting_; }
  int IndexOf(std::string_view part) const;

 private:
  friend struct RigEntry;

  // Turns the names of parts into indices.
  void Link(std::string_view path);

  std::vector<PartData> parts_;
  std::vector<SkinData> skins_;
  std::vector<AnimationData> animations_;
  std::string starting_;
};

// Files a design under a resource path.
struct RigEntry {
  RigEntry(std::string path, RigDesign design);
};

}  // namespace popcove
