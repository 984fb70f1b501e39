/*
 * Opens the slot machine's screen and arranges the way out of it. The close button, the back key
 * and a raid won by a spin all go through LeaveFor, which raises the loading mask, closes the
 * screen behind it and puts up an island page in the mode asked for. Raids arrive through the
 * reward provider defined here, which hides the bottom bar first.
 */
#include "homeland/slot/slot_game.h"

#include "core/util/interface_extend.h"
#include "core/util/tagged_log.h"
#include "engine/widgets/button.h"
#include "homeland/island/game_island.h"
#include "homeland/slot/slot_panel.h"
#include "homeland/slot/spin_model.h"
#include "map/main_screen/bottom_bar.h"
#include "map/main_screen/pages.h"
#include "map/main_screen/side_buttons.h"
#include "ui/popup/gui_manager.h"
#include "ui/popup/loading_mask.h"

namespace popcove {
namespace {

constexpr float kMaskHalfTime = 0.3f;

class SlotRewardProvide final : public ISlotRewardProvide {
 public:
  void attack() override { Raid("attack", IslandMode::Attack); }
  void steal() override { Raid("steal", IslandMode::Steal); }
  void other(const std::string&) override {}

 private:
  static void Raid(std::string_view name, IslandMode mode) {
    GGLog::ins().LogY(name);
    if (MainSceneBottom::ins) MainSceneBottom::ins->hide();
    SlotGame::LeaveFor(mode);
  }
};

const InterfaceExtend::Default<ISlotRewardProvide, SlotRewardProvide> kDefaultProvider;

void ShowIsland(IslandMode mode) {
  auto showGoldOnly = [] { MainSceneButtons::showComs({MainSceneButtons::ComType::Gold}); };
  auto& page = GUIManager::changeLayer<MainSceneIslandLayer>({}, showGoldOnly);
  if (page.gameIsland) page.gameIsland->showIsland(mode);
}

}  // namespace

void SlotGame::setup() {
  ins = this;
  closeBtn->onClick.Add({this, &SlotGame::closeBtnClick});
  panel_ = SlotPanel::show(Self());
  // The panel has just been added to this screen and would otherwise lie over the button.
  closeBtn->Self().MoveToLast();
}

void SlotGame::OnDestroy() {
  // A newer screen may already have taken ins, and must not lose it when the old one ends.
  if (ins.Get() == this) ins = nullptr;
}

bool SlotGame::IsSpinning() const { return panel_ && panel_->IsSpinning(); }

void SlotGame::Update() { closeBtn->Interactable(!IsSpinning()); }

// The mask stops taps but not the back key, which would turn a raid that has been won into the way home.
void SlotGame::closeBtnClick() {
  if (!IsSpinning() && !isLeaving_) LeaveFor(IslandMode::Self);
}

void SlotGame::LeaveFor(IslandMode mode) {
  if (ins) ins->isLeaving_ = true;
  auto swapScreens = [mode] {
    // Looked up again once the mask calls back, since the screen may have gone meanwhile; the
    // island is shown all the same.
    if (ins) ins->ForceClose();
    ShowIsland(mode);
  };
  LoadingMask::showAndHide(kMaskHalfTime, Unowned(swapScreens));
}

}  // namespace popcove
