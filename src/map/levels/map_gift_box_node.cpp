#include "map/levels/map_gift_box_node.h"

#include "data/records/db.h"
#include "engine/base/log.h"
#include "map/levels/map_global.h"

namespace popcove {
namespace {

bool IsPassed(int level) { return level < MapGlobal::BestLevel(); }
bool IsPaid(int level) { return DB::Level_->GetLevelInfo(level)->isBoxRewards == 1; }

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
  //GIFT
}

}  // namespace popcove
