/*
 * Looks up item pictures by type name and optional id, and keeps a label in step with the player's
 * amount. The label is written once at the start; after that each change event counts from the
 * last total to the new one.
 */
#include "ui/reward/my_item.h"

#include "data/config/data_cfg.h"
#include "data/records/db.h"
#include "engine/base/log.h"
#include "engine/draw/label.h"
#include "ui/tween/tween_mgr.h"

namespace popcove {
namespace {

constexpr float kCountTime = 1.2f;
// About as long as a reward takes to fly in.
constexpr float kCountDelay = 0.8f;

}  // namespace

Sprite MyItem::GetItemIcon(MyItemType type, int id) {
  std::string key = NameOf(type);
  if (id > 0) {
    if (!DataCfg::cf_equipDic.Contains(id)) Log::Error("MyItemType: {} no this id: {}", key, id);
    key += std::to_string(id);
  }
  return Sprite::Find(itemIconPath + key);
}

int MyItem::GetItem(MyItemType type) { return DB::User_->getItem(type); }

void ItemCountText::Start() {
  valueTxt = Get<Label>();
  oldGold = MyItem::GetItem(tp);
  Write(oldGold);
  DB::User_->onChangeItemAdd({this, &ItemCountText::OnItemChange});
}

void ItemCountText::OnDestroy() {
  if (valueTxt.IsSet()) DB::User_->onChangeItemRemove({this, &ItemCountText::OnItemChange});
}

void ItemCountText::OnItemChange(MyItemType type, int total, int) {
  if (type != tp) return;
  TweenMgr::NumberTo(kCountTime, oldGold, total, Callback<int>{this, &ItemCountText::Write}, kCountDelay);
  // Moves on at once, while the delayed count is still to run, so the next change starts from this
  // total.
  oldGold = total;
}

void ItemCountText::Write(int amount) { valueTxt->Text(std::to_string(amount)); }

}  // namespace popcove
