/*
 * Presents one granted item, borrowing the scene's shared model where it can. The popup needs its
 * type and id before setup, which either claims the model or leaves the picture showing, then
 * schedules EndEntrance. Closing and destruction both give the model back through ReleaseModel.
 */
#include "ui/reward/show_get_item_equip.h"

#include "core/scenes/base_scene.h"
#include "data/config/data_cfg.h"
#include "engine/anim/rig.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "gameplay/aim/launcher_show.h"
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

  if (BaseScene::shotController && !BaseScene::shotController->isGamePlay) model_ = BaseScene::shotController;
  picture->Active(!model_);
  if (model_ && tp == MyItemType::Cloth) {
    model_->onlyShowRole();
    model_->changeRoleTex(id, false);
  }

  CloseOn(closeButton);
  closeButton->Active(false);
  After(kEntranceTime, {this, &ShowGetItemEquip::EndEntrance});
}

// A costume is put on in setup, but a launcher waits for these 0.6 s. The close button stays
// inactive until then too.
void ShowGetItemEquip::EndEntrance() {
  if (model_ && tp == MyItemType::Launcher) {
    model_->onlyShowLauncher();
    model_->changeLauncherTex(id, false);
  }
  closeButton->Active(true);
}

// At once, because the next reveal may take the model before this one is destroyed.
void ShowGetItemEquip::performClose() {
  ReleaseModel();
  BasePop::performClose();
}

void ShowGetItemEquip::OnDestroy() { ReleaseModel(); }

// Emptying model_ before hiding makes a second call harmless: OnDestroy after performClose cannot
// hide a model that the next reveal has since taken.
void ShowGetItemEquip::ReleaseModel() {
  if (Ref<ShotControll3D> model = std::exchange(model_, nullptr)) model->hide();
}

}  // namespace popcove
