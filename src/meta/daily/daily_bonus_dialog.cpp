#include "meta/daily/daily_bonus_dialog.h"

#include "core/util/maths.h"
#include "core/util/utils.h"
#include "data/config/feature_tables.h"
#include "data/config/reward_boxes.h"
#include "data/records/db.h"
#include "engine/anim/rig.h"
#include "engine/base/log.h"
#include "engine/draw/canvas.h"
#include "engine/draw/label.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "meta/ads/ad_manager.h"
#include "meta/daily/sign_in_mgr.h"
#include "ui/popup/pop_mask.h"
#include "ui/reward/reward_item.h"

namespace popcove {
namespace {

constexpr int kBoxesADay = 3;
constexpr float kDrawDelay = 0.63f;
constexpr float kLineFlight = 0.3f;
constexpr float kLineGap = 0.15f;
constexpr float kOnCounter = 0.6f;
constexpr float kLineSpacing = 150;
constexpr float kWeekFade = 0.25f;
constexpr char kSource[] = "SignIn";

}  // namespace

void DailyRewardBox::Start() {
  openBtn->onClick.Add({this, &DailyRewardBox::open});
  setState();
}

void DailyRewardBox::setCanClick(bool clickable) {
  if (clickable) {
    boxAnim->Queue("light");
  } else {
    boxAnim->QueueLoop("nochoose");
  }
  canClick = clickable;
  setState();
}

void DailyRewardBox::open() {
  if (!canClick) return;
  canClick = false;
  isOpended = true;
  setState();
  boxAnim->Play("choose");
  boxAnim->QueueLoop("choose-idel");
  if (openCall) openCall();
}

void DailyRewardBox::close() { Self().Destroy(); }

Vec2 DailyRewardBox::getFlyPos() const { return flyPos->Position(); }

void DailyRewardBox::setState() { openBtn->Interactable(canClick); }

void DailyBonusDialog::setup() {
  if (SignInMgr::IsTodayReceived()) {
    Log::Error("Today's reward has been received!");
    return ForceClose();
  }
  dicItemTargetTf = {{MyItemType::Rainbow, rainbowTf},
                     {MyItemType::Lighting, lightingTf},
                     {MyItemType::Bomb, bombTf},
                     {MyItemType::Energy, energeTf},
                     {MyItemType::EnergyInfinite, energeTf}};
  adButton->onClick.Add({this, &DailyBonusDialog::OnAd});
  claimButton->onClick.Add({this, &DailyBonusDialog::OnClaim});
  openBoxCount = 0;
  adButton->Self().Active(false);
  claimButton->Self().Active(false);
  SignInMgr::TodayShow();
  day = SignInMgr::getSignDays();
  boxContent->Active(true);
  ShowWeek();
  Fill();
}

void DailyBonusDialog::ShowWeek() {
  for (std::size_t i = 0; i < dayDone.size(); ++i) dayDone[i]->Active(static_cast<int>(i) + 1 < day);
  for (std::size_t i = 0; i < dayToday.size(); ++i) dayToday[i]->Active(static_cast<int>(i) + 1 == day);
}

void DailyBonusDialog::Fill() {
  RewardBoxDataManager::Rows rows = RewardBoxDataManager::getGroupCfgs(RewardType::SignIn, day);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::swap(rows[i], rows[MMath::Random(static_cast<int>(rows.size()))]);
  }
  if (rows.size() != kBoxesADay) {
    Log::Error("{} sign day reward need 3", day);
    return;
  }
  for (const cf_rewardBox* row : rows) {
    std::vector<Ref<RewardItem>> lines;
    for (const auto& [kind, count] : RewardBoxDataManager::getRewards(row)) {
      RewardItem& line = RewardItem::create(*rewardContent, kind, count);
      line.Self().Active(false);
      lines.push_back(&line);
    }
    allRewardItems.push_back(std::move(lines));
    allRewardWeights.push_back(row->weight);
  }
  for (const Ref<DailyRewardBox>& box : boxes) box->addOpenCall({this, &DailyBonusDialog::openBoxCall});
  StartRoutine(FillBoxes());
}

Routine DailyBonusDialog::FillBoxes() {
  for (std::size_t i = 0; i < allRewardItems.size() && i < boxes.size(); ++i) {
    for (const Ref<RewardItem>& line : allRewardItems[i]) {
      line->Self().Position(boxes[i]->getFlyPos());
      line->Self().LocalScale(0);
      co_await NextFrame();
    }
  }
  co_await NextFrame();
  boxContent->Active(true);
  for (const Ref<DailyRewardBox>& box : boxes) box->setCanClick(true);
}

void DailyBonusDialog::openBoxCall() {
  ++openBoxCount;
  // The prizes come out where the week was.
  if (week) Tweens::Fade(*week->Get<CanvasGroup>(), 0, kWeekFade);
  for (const Ref<DailyRewardBox>& box : boxes) {
    if (!box->IsOpened()) box->setCanClick(false);
  }
  if (allRewardItems.empty()) return;
  // Which box was tapped does not choose what is in it. The draw is made, and won, with the tap, so that the back key
  // or the end of the run while the box is still opening leaves no tapped box empty-handed.
  int index = Utils::getWeightRandomIndex(allRewardWeights);
  std::vector<Ref<RewardItem>> lines = std::move(allRewardItems[index]);
  allRewardItems.erase(allRewardItems.begin() + index);
  allRewardWeights.erase(allRewardWeights.begin() + index);
  Commit(lines);
  StartRoutine(flyGotItems(std::move(lines)));
}

Routine DailyBonusDialog::flyGotItems(std::vector<Ref<RewardItem>> lines) {
  co_await Seconds(kDrawDelay);
  Ref<DailyRewardBox> opened;
  for (const Ref<DailyRewardBox>& box : boxes) {
    if (box->IsOpened()) opened = box;
  }
  float x = -kLineSpacing * static_cast<float>(lines.size() - 1) / 2;
  for (const Ref<RewardItem>& line : lines) {
    line->Self().Active(true);
    if (opened) line->Self().Position(opened->getFlyPos());
    line->Self().LocalScale(0.2f);
    // Spaced in the popup's own units: the world's are far larger, and would put all but a middle line off screen.
    line->move(kLineFlight, flyInPos->LocalToWorld({x, 0}), 1);
    x += kLineSpacing;
    co_await Seconds(kLineFlight);
  }
  OfferOrClaim();
}

void DailyBonusDialog::OfferOrClaim() {
  if (openBoxCount == 1 && AdManager::instance && AdManager::instance->CanShowRewardVideo()) {
    desc->Text("");
    adButton->Self().Active(true);
    claimButton->Self().Active(true);
    return;
  }
  ItemFly(1);
}

// The buttons stay, so that a video skipped or not to be had leaves both ways open.
void DailyBonusDialog::OnAd() {
  AdManager::instance->ShowRewardedVideo({this, &DailyBonusDialog::OnVideoAnswer}, "AdSign");
}

void DailyBonusDialog::OnVideoAnswer(const std::string& answer) {
  if (!AdManager::IsPaid(answer) || granted_) return;
  for (const Ref<RewardItem>& line : gotRewardItems) line->doubleCount();
  scale_ = 2;
  ItemFly(1);
}

void DailyBonusDialog::ItemFly(float time) {
  if (granted_) return;
  adButton->Self().Active(false);
  claimButton->Self().Active(false);
  Grant();
  StartRoutine(FlyOut(time));
}

Routine DailyBonusDialog::FlyOut(float time) {
  co_await Seconds(time);
  for (const Ref<DailyRewardBox>& box : boxes) box->close();
  titleObj->Active(false);
  float total = flyTime;
  for (const Ref<RewardItem>& line : gotRewardItems) {
    auto target = dicItemTargetTf.find(line->tp);
    if (target != dicItemTargetTf.end() && target->second) {
      if (line->tp <= MyItemType::Lighting) itemsObj->Active(true);
      line->move(flyTime, target->second->Position(), kOnCounter);
    } else {
      line->move(flyTime, flyPos2->Position(), 0);
    }
    total += kLineGap;
    co_await Seconds(kLineGap);
  }
  // The backdrop fades while the prizes are still on their way.
  if (popMask) popMask->close(total);
  addPopMask = false;
  co_await Seconds(total);
  close();
}

// All of it is won at once, so that leaving while the lines are still coming out pays every one of them. The day is
// received in the frame of the draw, and the draw noted as owed with it, so that no end of the run can offer the bonus
// again with a new draw: the next start pays what this one drew.
void DailyBonusDialog::Commit(const std::vector<Ref<RewardItem>>& lines) {
  gotRewardItems.insert(gotRewardItems.end(), lines.begin(), lines.end());
  for (const Ref<RewardItem>& line : lines) won_[line->tp] = line->count;
  owed_.Note(won_, 1, kSource);
  SignInMgr::Receive();
}

void DailyBonusDialog::Grant() {
  if (granted_ || won_.empty()) return;
  granted_ = true;
  owed_.StrikeOff();
  DB::User_->addItems(won_, scale_, kSource);
}

void DailyBonusDialog::performClose() {
  // A box opened and then left by the back key still pays what it held.
  Grant();
  BasePop::performClose();
}

}  // namespace popcove
