// The level nodes, and the gift boxes beside them.
#include "content/kit/controls.h"
#include "engine/anim/clip_player.h"
#include "engine/scene/template.h"
#include "map/levels/map_gift_box_node.h"
#include "map/levels/map_node.h"

namespace popcove::map_look {
namespace {

constexpr Vec2 kNodeSize{108, 104};
// Puts the middle of the button's face, rather than of its picture, on the road.
constexpr Vec2 kFaceOffset{0, -4};

// All the empty stars are added before the first full one, so no empty star covers a neighbour's
// glow. lstStars runs from left to right.
void BuildStars(Object& button, MapNode& node) {
  struct Star {
    Vec2 place;
    float size;
    float tilt;
  };
  constexpr Star kStars[] = {{{-34, 40}, 38, 18}, {{0, 52}, 44, 0}, {{34, 40}, 38, -18}};

  node.starsObj = kit::Group(button, "Stars").Hidden();
  for (const auto& [place, size, tilt] : kStars)
    kit::Picture(*node.starsObj, "Empty", place, "item/star_empty", size).Rotated(tilt);
  for (const auto& [place, size, tilt] : kStars) {
    auto star = kit::Picture(*node.starsObj, "Star", place, "item/star", size).Rotated(tilt).Hidden();
    // The glow carries a second copy of the star. Its clip ends after 0.3 s at scale 1 and
    // rotation 0, exactly over the star beneath. As a child of the star it shares the tilt and is
    // hidden along with it.
    auto glow = kit::Group(star, "Glow").Hidden();
    kit::Glow(glow, "Light", {}, 3 * size);
    kit::Picture(glow, "Star", {}, "item/star", size);
    glow.Add<ClipPlayer>(Clip()
                             .Scale("", {{0, 0.2f}, {0.15f, 1.9f, Ease::OutQuad}, {0.3f, 1, Ease::InQuad}})
                             .Rotate("", {{0, 90}, {0.3f, 0}}));
    node.lstStars.push_back(star);
  }
}

// The three looks name sprites: before the level is passed, after it, and with all stars.
MapNode& BuildNode(Object& root, const std::string& waiting, const std::string& passed, const std::string& perfect) {
  auto& node = root.Add<MapNode>();
  // Each look completes a path: "hard" becomes "map/node_hard". lockBg holds the look from before
  // the level is passed, and the picture below starts with it.
  node.lockBg = Sprite("map/node_" + waiting);
  node.notFullBg = Sprite("map/node_" + passed);
  node.fullStarBg = Sprite("map/node_" + perfect);

  root.Size(kNodeSize);
  node.clickButton = kit::Tappable(root);
  node.clickButton->silent = true;
  node.bgImage = kit::Picture(root, "Image", kFaceOffset, node.lockBg.Path());
  node.lockImageObj = kit::Picture(root, "Lock", kFaceOffset, "map/node_locked").Hidden();
  // Added after the face and the lock and before the number, so the number is drawn last.
  BuildStars(root, node);
  node.levelText = kit::Number(root, "Text", {0, 2}, {70, 44}).FontSize(33);
  return node;
}

// An ordinary node plus a hidden boss, and the one template here that sets bossImage. The pivot is
// near the picture's foot, so the boss sways and stretches from the ground.
void BuildBossNode(Object& root) {
  MapNode& node = BuildNode(root, "boss", "boss_passed", "boss_perfect");
  auto boss = kit::Picture(root, "Boss", {0, -20}, "BossIcon/crab_1", 116).Pivot({0.5f, 0.1f}).Hidden();
  node.bossImage = boss;
  boss.Add<ClipPlayer>(Clip().Rotate("", Swing(-4, 4, 2.4f)).ScaleY("", Swing(1, 1.06f, 2.4f, 2)).Looping());
}

void BuildGiftBox(Object& root) {
  auto& box = root.Add<MapGiftBoxNode>();
  // Set before the picture is made, because its path is read from closeSprite.
  box.closeSprite = Sprite("map/gift_closed");
  box.openSprite = Sprite("map/gift_open");
  box.boxImage = kit::Picture(root, "Image", {0, -34}, box.closeSprite.Path()).Pivot({0.5f, 0.13f});
  // The first and last keys are equal, so the 2 s breath repeats smoothly. The low pivot keeps the
  // base of the box in place.
  root.Add<ClipPlayer>(Clip().Squash("Image", {{0, {1, 1}}, {1, {0.98f, 1.05f}}, {2, {1, 1}}}).Looping());
}

const TemplateEntry kNormal("Prefabs/LevelNormal", [](Object& root) { BuildNode(root, "next", "passed", "perfect"); });
const TemplateEntry kHard("Prefabs/LevelDifficulty",
                          [](Object& root) { BuildNode(root, "hard", "hard_passed", "hard_perfect"); });
const TemplateEntry kBoss("Prefabs/LevelBoss", BuildBossNode);
// Differs from the normal node only until the level is passed, since both then use "passed" and
// "perfect".
const TemplateEntry kSpecial("Prefabs/LevelSpecial",
                             [](Object& root) { BuildNode(root, "special", "passed", "perfect"); });
const TemplateEntry kGiftBox("Prefabs/giftBox", BuildGiftBox);

}  // namespace
}  // namespace popcove::map_look
