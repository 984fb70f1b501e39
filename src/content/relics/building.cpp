/*
 * Builds a relic's place on the map and designs the ruin that is shown being restored.
 * BuildBuilding adds the AnicentBuilding component first, because the helpers then store the
 * pieces they make in its fields. The picture, portal and lock come next, then a group with two
 * plates that share one spot, one for progress and one for the bonus level. The ruin is a separate
 * rig, reached by its name: it idles in "sleep" until "restore" is played, and that clip sends a
 * "flash" event along the way.
 */
#include "content/relics/building.h"

#include "content/relics/relic_look.h"
#include "engine/anim/clip_player.h"
#include "homeland/relics/relic_building.h"

namespace popcove::relic_look {
namespace {

constexpr Vec2 kSize{380, 390};
// Used for both the portal and the lock, so the lock hangs on the door.
constexpr Vec2 kDoor{0, -91};
// Below the relic's own area: that ends at -195, and a plate 112 high centred here starts at -206,
// so taps on the two don't overlap.
constexpr Vec2 kPlate{0, -262};

// The overgrown stone shudders, and a flash leaves the relic in its colours.
Clip Restoring() {
  // It waits for the page to fade in.
  constexpr float kFlash = 1.5f;
  // Only the rays last this long; the stone is gone by 1.8 seconds and the flash by 2.4.
  constexpr float kEnd = 3.2f;
  // The stone shakes harder and harder from 0.7 seconds and fades between 1.4 and 1.8, hidden by
  // the flash that peaks at 1.5. The event goes out at 1.5 - 0.3 = 1.2 seconds, ahead of that
  // peak.
  return Clip()
      .MoveX("stone", {{0.7f, 0}, {0.8f, 3}, {0.9f, -4}, {1, 5}, {1.1f, -6}, {1.2f, 7}, {1.3f, -7}, {kFlash, 0}})
      .Alpha("stone", {{kFlash - 0.1f, 1}, {kFlash + 0.3f, 0}})
      .MoveX("mistA", {{0.7f, 0}, {2, -170}})
      .MoveX("mistB", {{0.7f, 0}, {2, 170}})
      .Alpha("mistA", {{0.7f, 0.8f}, {2, 0}})
      .Alpha("mistB", {{0.7f, 0.8f}, {2, 0}})
      .Alpha("flash", {{1, 0}, {kFlash, 1}, {2.4f, 0}})
      .Scale("flash", {{1, 0.6f}, {kFlash, 2.8f}, {2.4f, 3.4f}})
      .Alpha("rays", {{kFlash - 0.1f, 0}, {kFlash, 0.8f}, {kEnd, 0}})
      .Scale("rays", {{kFlash - 0.1f, 0.5f}, {kEnd, 2.2f, Ease::OutQuad}})
      .Rotate("rays", {{kFlash, 0}, {kEnd, -50, Ease::Linear}})
      .Event(kFlash - 0.3f, "flash");
}

// Rays and flash start fully transparent, so they stay unseen in "sleep" until the restoring clip
// raises their alpha. The mist's 0.8 equals the first alpha key of that clip, so the clouds don't
// jump when it starts.
RigDesign DesignRuin() {
  constexpr Color kUnlit = kit::kSunlight.WithAlpha(0);
  constexpr Color kMist = kWhite.WithAlpha(0.8f);
  RigDesign ruin;
  ruin.Part("stone", "relic/ruin_{skin}")
      .Part("mistA", "map/cloud_1", {.at = {-135, -150}, .scale = {0.8f, 0.8f}, .tint = kMist})
      .Part("mistB", "map/cloud_2", {.at = {140, -140}, .scale = {0.8f, 0.8f}, .tint = kMist})
      .Part("rays", "kit/rays", {.tint = kUnlit, .blend = Blend::Additive})
      .Part("flash", "kit/glow", {.tint = kUnlit, .blend = Blend::Additive});
  // Each skin fills the {skin} in the stone's picture name, so skin "3" shows relic/ruin_3. A
  // further relic needs an entry here.
  for (const char* relic : {"1", "2", "3", "4", "5"}) ruin.Skin(relic, relic);
  ruin.Animation("sleep", Clip().MoveX("mistA", Swing(0, 22, 6)).MoveX("mistB", Swing(0, -22, 6)).Looping());
  return ruin.Animation("restore", Restoring()).StartWith("sleep");
}

const RigEntry kRuin("Rigs/RelicRuin", DesignRuin());

// The piece and star icons share the left end of the bar and both start visible, so the building
// has to pick the one that fits its progress.
void BuildProgressPlate(AnicentBuilding& building, Object& top) {
  auto plate = kit::Card(top, "Plate", kPlate, {280, 112});
  building.chipBtn = kit::Tappable(plate);
  building.nameTxt = kit::Heading(plate, "Name", {0, 26}, {400, 40}).FontSize(28);
  auto bar = kit::ProgressBar(plate, "Progress", {16, -16}, {200, 36}, kit::kYellow);
  building.chipPro = bar;
  building.chipCount = bar.label;
  building.chipProIcon = kit::Picture(plate, "Piece", {-92, -16}, "item/chip", 54);
  building.starProIcon = kit::Picture(plate, "Star", {-92, -15}, "item/star", 54);
  building.chipRedIcon = kit::RedDot(plate);
}

// Lies almost exactly over the progress plate, only 10 higher, so one of the two has to be hidden.
AnicentRewardLevel& BuildBonusPlate(Object& top) {
  auto root = kit::Group(top, "RewardLevel", kPlate + Vec2{0, 10});
  auto& plate = root.Add<AnicentRewardLevel>();
  auto button = kit::Button(root, "Bonus", {}, kit::kGreen, "Ready", kit::kMediumButton);
  plate.rewardLevelbtn = button;
  plate.rewardLevelTimeTxt = button.label;
  plate.speedbtn = kit::RoundButton(root, "Speed", {158, 0}, kit::kYellow, "icon/clock", 84);
  return plate;
}

}  // namespace

void BuildBuilding(Object& root) {
  auto& building = root.Add<AnicentBuilding>();
  // Gives the root the area that the tap button below works with.
  root.Size(kSize);
  building.icon = kit::Picture(root, "Icon", {}, "MapIcon/1");
  building.rewardRedIcon = Portal(root, "Portal", kDoor);
  building.lockObj = kit::Picture(root, "Lock", kDoor, "relic/lock", 104);
  building.lockObj->Add<ClipPlayer>(Clip().Rotate("", Swing(-5, 5, 2.4f)).Looping());
  building.selfBtn = kit::Tappable(root);
  building.selfBtn->pressedScale = 0.97f;

  // Holds both plates, so they can be moved or hidden together through building.top.
  auto top = kit::Group(root, "Top");
  building.top = top;
  BuildProgressPlate(building, top);
  building.rewardLevel = BuildBonusPlate(top);
}

}  // namespace popcove::relic_look
