/*
 * Shows one reward as an icon with its amount and moves it with tweens. create stores the type and
 * count that Start turns into a picture and a text; later calls change the amount or send the icon
 * on its way. Gold can leave as a stream of coins in place of the icon.
 */
#include "ui/reward/reward_item.h"

#include <fmt/core.h>

#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "ui/popup/gui_manager.h"
#include "ui/reward/my_item.h"
#include "ui/tween/tween_mgr.h"

namespace popcove {
namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kMostSingleCoins = 10;
constexpr int kGoldPerCoin = 6;
constexpr int kMostCoins = 20;
constexpr Vec2 kCoinSpread{-3, 3};
constexpr float kScaledTextLift = 5;

}  // namespace

RewardItem& RewardItem::create(Object& parent, MyItemType type, int count) {
  RewardItem& item = *Instantiate<RewardItem>(GUIManager::Load("RewardItem"), &parent);
  item.tp = type;
  item.count = count;
  return item;
}

std::string RewardItem::AmountText(MyItemType type, int count) {
  if (type == MyItemType::RemoveAd || IsCollection(type)) return {};
  if (type != MyItemType::EnergyInfinite) return fmt::format("X{}", count);
  // A count of 120 leaves no remainder and is written in hours; 90 leaves 30 and stays in minutes.
  return count % kMinutesPerHour ? fmt::format("{}min", count) : fmt::format("{}h", count / kMinutesPerHour);
}

int RewardItem::CoinCount(int gold) {
  // Small amounts get a coin for each gold. Above 10 it is one for every 6, so 60 gold gives 10
  // coins, and from 120 on the cap of 20 holds.
  return gold > kMostSingleCoins ? std::min(gold / kGoldPerCoin, kMostCoins) : gold;
}

void RewardItem::Start() {
  Sprite picture = MyItem::GetItemIcon(tp, IsCollection(tp) ? count : 0);
  // Relic pieces and photos share one picture for each kind.
  iconImg->Picture(picture ? picture : MyItem::GetItemIcon(tp));
  setInfo();
}

void RewardItem::setInfo() { countTxt->Text(AmountText(tp, count)); }

void RewardItem::doubleCount() {
  // A collection's count is an id, and doubling it would name another item.
  if (!IsCollection(tp)) count *= 2;
  setInfo();
}

void RewardItem::SetItemScale(float iconScale, float textScale, bool showLight) {
  if (!showLight) light->Active(false);
  iconImg->Self().LocalScale(iconScale);
  Object& text = countTxt->Self();
  text.LocalScale(textScale);
  // The lift is added to the current position, so a second call raises the text again.
  text.LocalPosition(text.LocalPosition() + Vec2{0, kScaledTextLift});
  goldScale = iconScale;
}

void RewardItem::move(float seconds, Vec2 target, float endScale) {
  Tweens::Kill(Self());
  Tweens::Move(Self(), target, seconds);
  Tweens::Scale(Self(), endScale, seconds);
}

void RewardItem::fly(float seconds, Vec2 control, Vec2 target, bool endFly, float endScale) {
  // Ends tweens still running on the icon, which would pull against the new ones.
  Tweens::Kill(Self());
  if (endFly && tp == MyItemType::Gold) {
    Active(false);
    return TweenMgr::BezierFlyerH(MyItem::GetItemIcon(tp), goldScale, Position(), control, target, CoinCount(count),
                                  kCoinSpread, seconds);
  }
  Tweens::Bezier(Self(), Position(), control, target, seconds).Ease(Ease::InOutQuad);
  Tweens::Scale(Self(), endScale, seconds).Ease(Ease::InQuad);
}

void RewardItem::flyIn(float seconds, Vec2 target, Object& newParent) {
  Tweens::Move(Self(), target, seconds);
  // The move takes equally long, so the icon changes parent as it arrives.
  Tweens::Scale(Self(), 1, seconds).OnComplete({&newParent, [this, &newParent] { Self().Parent(&newParent); }});
}

}  // namespace popcove
