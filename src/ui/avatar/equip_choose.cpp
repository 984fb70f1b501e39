/*
 * Runs the wardrobe as a loop between its list and the scene's model. A tab switch refills the
 * list, the list raises the chosen item, and OnChanged keeps that item in modelNow, fills in the
 * details and dresses the model. Equipping writes the item to DB::User_ and then passes through
 * OnChanged again. The model is reached through BaseScene and may be absent, so its pointer is
 * checked before each use.
 */
#include "ui/avatar/equip_choose.h"

#include "core/events/event_bus.h"
#include "core/scenes/base_scene.h"
#include "core/scenes/global_master.h"
#include "data/config/feature_tables.h"
#include "data/records/db.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "gameplay/aim/launcher_show.h"
#include "ui/avatar/editor_user_name.h"
#include "ui/avatar/equip_choose_head.h"
#include "ui/panels/start_panel.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

constexpr Color kNotOwnedColor = Color::Hex(0xd92b45);

void Report(const std::string& event, Properties properties) {
  properties["Playdays"] = GlobalMaster::instance->PlayDays;
  properties["IsNew"] = GlobalMaster::IsNew();
  GlobalMaster::LogEventTrack(event, properties);
}

void HideModel() {
  if (BaseScene::shotController) BaseScene::shotController->hide();
}

}  // namespace

void EquipChoose::setup() {
  CloseOn(closeBtn);
  nameBtn->onClick.Add({this, &EquipChoose::nameClick});
  buyBtn->onClick.Add({this, &EquipChoose::buyClick});
  clothTg->onValueChanged.Add({this, &EquipChoose::onClothTg});
  launcherTg->onValueChanged.Add({this, &EquipChoose::onLauncherTg});
  EquipChooseScrollVH::OnChanged.Add({this, &EquipChoose::OnChanged});
  EquipChooseHead::desAction.Add({this, &EquipChoose::ShowUserName});

  // isCloth starts out false, so this call gets past the early return in ShowTab. The handlers
  // must be in place by now, because filling the list raises OnChanged at once.
  ShowTab(true);
  ShowUserName();

  DB::User_->NewClothes.Clear();
  DB::User_->NewLaunchers.Clear();
  // Sent after both lists are cleared, since HeadInfo answers by counting what is left in them.
  EEvent::Execute(EEventName::AddRedCheckEquip);
  Report("start_Avatar_Scene", {{"LevelId", DB::Other_->MaxLevel()}, {"EnterType", "Top"}});
}

void EquipChoose::OnDestroy() {
  HideModel();
  // These two events are static and outlive the popup; a handler left on them would be called on a
  // destroyed object.
  EquipChooseScrollVH::OnChanged.Remove({this, &EquipChoose::OnChanged});
  EquipChooseHead::desAction.Remove({this, &EquipChoose::ShowUserName});
}

// Both tabs report a switch, the one that goes off first; only the report of the new one finds anything to do.
void EquipChoose::ShowTab(bool costumes) {
  if (isCloth == costumes) return;
  isCloth = costumes;
  isFirstShow = true;
  ShowModel();
  // This comes last because init raises OnChanged before it returns, and that reads isCloth and
  // isFirstShow. An empty list raises nothing, so modelNow and the details stay as they were.
  scroll->init(Avatar::ItemsOf(costumes ? MyItemType::Cloth : MyItemType::Launcher), costumes);
}

void EquipChoose::OnChanged(const EquipChooseScrollModel& item) {
  modelNow = item;
  // Left as they were, the details would be those of another item.
  equipName->Text(item.cfg ? item.cfg->name : "");
  desc->Text(!item.cfg ? "" : item.has ? item.cfg->desc : item.cfg->descNo);
  desc->Tint(item.has ? normalColor : kNotOwnedColor);
  buyTxt->Text(item.has ? "Equip" : "Buy");
  buyBtn->Active(item.cfg && item.has && item.id != Avatar::InUse(item.type));
  // The exchange reads the flag and clears it in one go, so a tab's first item passes false and
  // the ones after it pass true.
  DressModel(!std::exchange(isFirstShow, false));
}

void EquipChoose::buyClick() {
  if (modelNow.has) return PutOn();
  close();
  GUIManager::addAutoPop<StartPanel>().show(DB::Other_->MaxLevel(), true);
}

void EquipChoose::PutOn() {
  Report("Aavtar_Opreation", {{"OperationWay", NameOf(modelNow.type)}, {"OpreationType", "Equip"}});
  if (modelNow.type == MyItemType::Launcher) {
    DB::User_->Launcher(modelNow.id);
    GlobalMaster::UserSet({{"AvatarLauncher", modelNow.id}});
  } else {
    DB::User_->Cloth(modelNow.id);
    GlobalMaster::UserSet({{"AvatarRole", modelNow.id}});
  }
  // The item is the stored choice by now, so this pass turns the button off and asks for the
  // change effect. The markers in the list need the separate call below.
  OnChanged(modelNow);
  scroll->MoveMarker();
}

void EquipChoose::ShowUserName() {
  Avatar::ShowName(*userName);
  ShowModel();
  // A model that was hidden comes back in what the player wears, not in what they were trying on.
  DressModel(false);
}

void EquipChoose::nameClick() {
  // The model stays hidden while the name is edited; ShowUserName, handed to the popup, brings it
  // back.
  HideModel();
  GUIManager::addPop<EditorUserName>({this, &EquipChoose::ShowUserName});
}

void EquipChoose::ShowModel() const {
  if (!BaseScene::shotController) return;
  isCloth ? BaseScene::shotController->onlyShowRole() : BaseScene::shotController->onlyShowLauncher();
}

void EquipChoose::DressModel(bool withEffect) const {
  if (!BaseScene::shotController) return;
  ShotControll3D& model = *BaseScene::shotController;
  // An owned id that the table lacks is drawn as the nearest one of its kind.
  const int id = Avatar::NearestId(modelNow.type, modelNow.id);
  isCloth ? model.changeRoleTex(id, withEffect) : model.changeLauncherTex(id, withEffect);
}

}  // namespace popcove
