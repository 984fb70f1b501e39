#include "meta/wheel/turntable_dialog.h"

#include "core/scenes/configurer.h"
#include "core/scenes/global.h"
#include "core/scenes/global_master.h"
#include "core/util/circle_object.h"
#include "core/util/list_extend.h"
#include "core/util/string_extend.h"
#include "core/util/table.h"
#include "data/records/db.h"
#include "engine/base/log.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "meta/ads/ad_manager.h"
#include "meta/wheel/turntable.h"
#include "ui/popup/gui_manager.h"
#include "ui/reward/show_get_item.h"

namespace popcove {
namespace {

constexpr char kUnlimitedLives[] = "EnergyInfinite";
constexpr char kWheelButton[] = "Canvas/GUIManager/layerPlugin/MainSceneButtons(Clone)/Right/ButtonLuck";
constexpr float kPunchTime = 0.4f;
constexpr char kSource[] = "LuckyWheel";

}  // namespace

void TurntableItem::Init(const TurntableData& row) {
  rew = StringExtend::ToInt(row.reward, 2, '|', ',');
  if (rew.size() > 1) {
    icon->Picture(itemIconPath + row.iconN);
    value->Text("x1");
    return;
  }
  value->Text(rew.empty() ? "" : fmt::format("{}", rew.front()[1]));
  if (row.iconN == kUnlimitedLives) {
    value->Text(value->Text() + "min");
    value->FontSize(30);
  }
  icon->Picture("ItemIcon/" + row.iconN);
}

// Without its table the wheel has nothing to pay, and is not offered.
bool TurntableDialog::CanShow() {
  return !Global::pTurntable->cfgs.empty() && Global::pTurntable->GetNum() != 0 &&
         DB::Other_->MaxLevel() > Global::pTurntable->Get().nTurntableCondition;
}

void TurntableDialog::setup() {
  CloseOn(closeBtn);
  adBtn->onClick.Add({this, &TurntableDialog::ClickAd});
  ordinaryBtn->onClick.Add({this, &TurntableDialog::ClickOrdinary});
  Show();
}

void TurntableDialog::onBackKey() {
  if (!spinning_) BasePop::onBackKey();
}

void TurntableDialog::Show() {
  turntable->CreateLights();
  cfgs = Global::pTurntable->cfgs;
  if (items.empty() && itemCreate) {
    itemCreate->Create(true);
    for (const Ref<Object>& sector : itemCreate->objs) items.push_back(sector->Get<TurntableItem>());
  }
  for (std::size_t i = 0; i < items.size() && i < cfgs.size(); ++i) {
    if (items[i]) items[i]->Init(cfgs[i]);
  }
  _refresh();
}

void TurntableDialog::_refresh() {
  int n = Global::pTurntable->GetNum();
  bool free = Global::pTurntable->JudgeFree(n);
  adBtn->Self().Active(n != 0 && !free);
  ordinaryBtn->Self().Active(n != 0 && free);
  if (n > 0) return;
  descTex->Active(true);
  if (Object* button = Object::Find(kWheelButton)) button->Active(false);
}

void TurntableDialog::ClickOrdinary() {
  if (spinning_) return;
  ordinaryBtn->Interactable(false);
  ordinaryBtn->Self().Active(false);
  _luckDraw(false);
}

// The button stays usable, so that a video skipped or not to be had costs nothing.
void TurntableDialog::ClickAd() {
  if (spinning_) return;
  AdManager::instance->ShowRewardedVideo({this, &TurntableDialog::OnVideoAnswer}, "AdSpin");
}

void TurntableDialog::OnVideoAnswer(const std::string& answer) {
  if (!AdManager::IsPaid(answer) || spinning_ || IsClosed()) return;
  adBtn->Self().Active(false);
  _luckDraw(true);
}

void TurntableDialog::_luckDraw(bool isAds) {
  if (cfgs.empty()) return;
  isAds_ = isAds;
  spinning_ = true;
  GlobalMaster::LogEventTrack("LuckyWheel_Click", {{"LuckyType", isAds ? "Ads" : "Free"}, {"LuckyNum", isAds ? 2 : 1}});
  closeBtn->Self().Active(false);
  std::vector<int> weights;
  for (const TurntableData& row : cfgs) weights.push_back(row.weight);
  drawn_ = ListExtend::_weight(weights);
  // The prize is the player's from the draw, and the spin spent with it: a game ended while the wheel turns is paid at
  // the next start, rather than offering the spin again and so a new draw.
  Global::pTurntable->Use();
  owed_.Note(Prize(), 1, kSource);
  turntable->StartRotate(cfgs[drawn_].id, {this, &TurntableDialog::OnStopped});
}

void TurntableDialog::OnStopped() {
  GlobalMaster::LogEventTrack(
      "LuckyWheel_Reward",
      {{"LuckyType", isAds_ ? "Ads" : "Free"}, {"LuckyNum", isAds_ ? 2 : 1}, {"LuckyItem", cfgs[drawn_].reward}});
  Ref<TurntableItem> sector = drawn_ < std::ssize(items) ? items[drawn_] : Ref<TurntableItem>();
  if (!sector) return ShowPrize();
  Tweens::Punch(sector->Self(), {-0.2f, -0.2f}, kPunchTime, 12, 0.5f).OnComplete({this, &TurntableDialog::ShowPrize});
}

// The reward display takes the debt over in the frame in which it is struck off here.
void TurntableDialog::ShowPrize() {
  closeBtn->Self().Active(true);
  ordinaryBtn->Interactable(true);
  _refresh();
  RewardMap rewards = Prize();
  for (auto [kind, count] : rewards) Log::Info(" MyItemType:{}  Count:{} ", static_cast<int>(kind), count);
  owed_.StrikeOff();
  GUIManager::addPop<ShowGetItem>().Show(std::move(rewards), kSource);
  spinning_ = false;
}

RewardMap TurntableDialog::Prize() const {
  RewardMap rewards;
  for (const std::vector<int>& pair : StringExtend::ToInt(cfgs[drawn_].reward, 2, '|', ','))
    rewards[static_cast<MyItemType>(pair[0])] = pair[1];
  return rewards;
}

void TurntableTimer::Start() {
  // The button may be made before start-up has read the settings, and the spins a day are among them.
  if (!Global::pConfigurer) {
    Global::pConfigurer = std::make_unique<Configurer>();
    LoadTable("Json/Configurer", *Global::pConfigurer);
  }
  if (Global::pTurntable->GetNum() < 1) Self().Active(false);
}

}  // namespace popcove
