#pragma once

#include "engine/base/color.h"
#include "ui/avatar/equip_list.h"
#include "ui/popup/base_pop.h"

namespace popcove {

// The wardrobe: the player tries costumes and launchers on the scene's model, and puts on those they own.
class EquipChoose final : public BasePop {
 public:
  Ref<Label> equipName;
  Ref<Label> desc;
  Ref<Label> buyTxt;
  Ref<Label> userName;
  Ref<Button> buyBtn;
  Ref<Button> closeBtn;
  Ref<Button> nameBtn;
  Ref<Toggle> clothTg;
  Ref<Toggle> launcherTg;
  Ref<EquipChooseScroll> scroll;
  Color normalColor{0.7254902f, 0.3529412f, 0.172549f, 1};  // of an owned item's description

 private:
  void setup() override;
  void OnDestroy() override;

  void onClothTg(bool) { ShowTab(true); }
  void onLauncherTg(bool) { ShowTab(false); }
  void ShowTab(bool costumes);
  void OnChanged(const EquipChooseScrollModel& item);
  void buyClick();
  void PutOn();
  void ShowUserName();
  void nameClick();
  void ShowModel() const;
  void DressModel(bool withEffect) const;

  bool isCloth = false;
  bool isFirstShow = true;  // a tab's first item appears without the change effect
  EquipChooseScrollModel modelNow;
};

}  // namespace popcove
