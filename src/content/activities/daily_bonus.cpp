// The daily bonus's popup: three mystery boxes.
#include "content/kit/kit.h"
#include "engine/anim/clip_player.h"
#include "meta/daily/daily_bonus_dialog.h"

namespace popcove {
namespace {

constexpr float kBoxRow = 60;

Ref<DailyRewardBox> AddBox(Object& parent, int index) {
  auto root = kit::Group(parent, "Box" + std::to_string(index + 1), {(index - 1) * 190.0f, kBoxRow}, {180, 200});
  auto& box = root.Add<DailyRewardBox>();
  kit::Glow(root, "Glow", {0, -6}, 220);
  box.boxAnim = kit::Picture(root, "Chest", {}, "RewardBoxIcon/boxGoldOn", 170);
  box.boxAnim->Self().Add<ClipPlayer>(Clip().Rotate("", Swing(-3, 3, 0.9f + 0.2f * index)).Looping());
  box.flyPos = kit::Group(root, "FlyPos", {0, 20});
  box.openBtn = kit::Tappable(root);
  return box;
}

void BuildDailyBonus(Object& root) {
  auto& popup = root.Add<DailyBonusDialog>();
  auto panel = kit::Panel(root, {640, 860}, "Daily Bonus", kit::kYellow);
  popup.titleObj = kit::Heading(panel, "Title", {0, 290}, {520, 60}, "Pick a mystery box!").FontSize(40).Self();
  popup.desc = kit::Body(panel, "Desc", {0, 222}, {520, 60}, "Come back every day for bigger prizes").FontSize(28);
  auto boxes = kit::Group(panel, "Boxes");
  popup.boxContent = boxes;
  for (int i = 0; i < 3; ++i) popup.boxes.push_back(AddBox(boxes, i));
  popup.rewardContent = kit::Group(panel, "Rewards");
  popup.flyInPos = kit::Group(panel, "FlyIn", {0, -130});
  popup.flyPos1 = kit::Group(panel, "FlyPos1", {0, -130});
  popup.flyPos2 = kit::Group(panel, "FlyPos2", {0, 500});
  popup.adButton = kit::IconButton(panel, "Ad", {130, -300}, kit::kGreen, "icon/video", "Get X2", {250, 100});
  popup.claimButton = kit::Button(panel, "Claim", {-130, -300}, kit::kBlue, "Claim", {230, 100});
}

const TemplateEntry kDailyBonus("Prefabs/DailyBonusDialog", BuildDailyBonus);

}  // namespace
}  // namespace popcove
