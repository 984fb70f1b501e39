#include "ui/reward/show_get_item_equip.h"

#include "data/config/data_cfg.h"
#include "engine/anim/rig.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "ui/reward/my_item.h"

namespace popcove {
namespace {

constexpr float kEntranceTime = 0.6f;

}  // namespace

void ShowGetItemEquip::setup() {
  title->Text(tp == MyItemType::Cloth ? "New Costume!" : "New Launcher!");
  picture->Picture(MyItem::GetItemIcon(tp, id));
  nameText->Text(DataCfg::cf_equipDic.Get(id).name);
  anim->Play("open");
  anim->QueueLoop("open-idle");

  CloseOn(closeButton);
  closeButton->Active(false);
  After(kEntranceTime, {this, [this] { closeButton->Active(true); }});
}

}  // namespace popcove
