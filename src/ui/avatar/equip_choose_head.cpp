/*
 * Sets up the portrait popup: it hides the scene's model, marks the new heads as seen and fills
 * the grid. The choice itself is saved by the grid's cells, not here.
 */
#include "ui/avatar/equip_choose_head.h"

#include "core/events/event_bus.h"
#include "core/scenes/base_scene.h"
#include "data/records/db.h"
#include "engine/draw/label.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "gameplay/aim/launcher_show.h"
#include "ui/avatar/editor_user_name.h"
#include "ui/avatar/head_grid.h"
#include "ui/popup/gui_manager.h"

namespace popcove {

void EquipChooseHead::setup() {
  CloseOn(closeBtn);
  nameBtn->onClick.Add({this, &EquipChooseHead::nameClick});
  ShowUserName();
  // The model is drawn above every popup.
  if (BaseScene::shotController) BaseScene::shotController->hide();
  DB::User_->NewHeads.Clear();
  EEvent::Execute(EEventName::AddRedCheckEquip);
  scroll->init(HeadChooseScrollModel::createDatas());
}

void EquipChooseHead::OnDestroy() {
  // Lets an open wardrobe show its model and the name again. While scenes are unloading, a
  // listener could reach into objects that are going away.
  if (!Scenes::IsUnloading()) desAction.Raise();
}

void EquipChooseHead::ShowUserName() { Avatar::ShowName(*userName); }

void EquipChooseHead::nameClick() { GUIManager::addPop<EditorUserName>({this, &EquipChooseHead::ShowUserName}); }

}  // namespace popcove
