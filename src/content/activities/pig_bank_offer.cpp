// The piggy bank's offer.
#include "content/kit/kit.h"
#include "engine/anim/rig.h"
#include "meta/pig/pig_bank.h"

namespace popcove {
namespace {

void BuildPigBank(Object& root) {
  auto& popup = root.Add<PigBankDialog>();
  auto panel = kit::Panel(root, {620, 860}, "Piggy Bank", kit::kPink);
  popup.closeButton = kit::CloseButton(panel);
  auto well = kit::Inset(panel, "Well", {0, 190}, {500, 260});
  kit::Rays(well, "Rays", {}, 250, kit::kSunlight);
  // The pig of the wins, swallowing coin after coin.
  kit::Group(well, "Pig", {0, 8}).Scale(1.35f).Add<Rig>("Rigs/PiggyBank").Loop("animation");
  popup.nowGoldText = kit::Title(well, "Balance", {0, -96}, {300, 64}, "0");
  popup.contentText =
      kit::Body(panel, "Tip", {0, 6}, {500, 90}, "Win levels to fill the bank. Break it from {0} gold!").FontSize(28);
  auto bar = kit::ProgressBar(panel, "Progress", {0, -90}, {460, 40});
  popup.goldProgressImage = bar.fill;
  // Moved along the bar to the minimum's share of the cap, with a coin on the bar to mark the spot.
  auto min = kit::Group(panel, "Min", {0, -136});
  popup.minReward = min;
  kit::Picture(min, "Mark", {0, 46}, "item/gold", 44);
  popup.mixGoldRewardText = kit::Number(min, "MinText", {}, {140, 36}).FontSize(26);
  popup.maxGoldRewardText = kit::Number(panel, "MaxText", {186, -136}, {140, 36}).FontSize(26);
  auto buy = kit::Button(panel, "Buy", {0, -270}, kit::kGreen, " ");
  popup.okButton = buy;
  popup.priceText = buy.label;
}

const TemplateEntry kPigBank("Prefabs/PigBankDialog", BuildPigBank);

}  // namespace
}  // namespace popcove
