#include "map/levels/map_gift_box_node.h"

#include <map>

#include "data/config/reward_boxes.h"
#include "data/records/db.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "map/levels/map_global.h"
#include "ui/popup/gui_manager.h"
#include "ui/reward/show_get_item.h"

namespace popcove {
namespace {

constexpr char kSource[] = "MapGiftBox";

// By level. A box may be made afresh while its display still waits in the queue, and must not queue a second.
using Displays = std::map<int, Ref<ShowGetItem>>;

bool IsPassed(int level) { return level < MapGlobal::BestLevel(); }
bool IsPaid(int level) { return DB::Level_->GetLevelInfo(level)->isBoxRewards == 1; }

void MarkPaid(int level) {
  const std::shared_ptr<LevelInfo> info = DB::Level_->GetLevelInfo(level);
  info->isBoxRewards = 1;
  DB::Level_->SetLevelInfo(level, info);
}

}  // namespace

void MapGiftBoxNode::Start() {
  hasStarted_ = true;
  Show();
}

// Its page may have left the view before the box could pay, or before it had opened.
void MapGiftBoxNode::OnEnable() {
  if (hasStarted_) Show();
}

void MapGiftBoxNode::Show() {
  ShowLid();
  if (IsPassed(mapnodeinfo.nodeValue) && !IsPaid(mapnodeinfo.nodeValue)) StartRoutine(ShowGetGift());
}

void MapGiftBoxNode::ShowLid() {
  boxImage->Picture(IsPassed(mapnodeinfo.nodeValue) && IsPaid(mapnodeinfo.nodeValue) ? openSprite : closeSprite);
}

Routine MapGiftBoxNode::ShowGetGift() {
  co_await NextFrame();
  const int level = mapnodeinfo.nodeValue;
  Ref<ShowGetItem>& display = Immortal<Displays>()[level];
  if (display || IsPaid(level)) co_return;
  const cf_rewardBox* cfg = RewardBoxDataManager::getCfg(mapnodeinfo.boxRewardId);
  if (!cfg) co_return Log::Error(" ShowGetGift null mapnodeinfo.boxRewardId {}", mapnodeinfo.boxRewardId);

  display = GUIManager::addAutoPop<ShowGetItem>({this, &MapGiftBoxNode::ShowLid});
  display->onGranted = Unowned([level] { MarkPaid(level); });
  display->ShowByCfg(cfg, kSource, kSource);
}

}  // namespace popcove
