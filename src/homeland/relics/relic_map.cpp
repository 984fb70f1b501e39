/*
 * Runs the relic page, the arrow that points to relics out of view, and the entrance that opens
 * the map from elsewhere. `AncientMap::Start` connects the buttons, scrolls to a relic, listens
 * for changes and places the buildings before the guide is told. Map and arrow meet in the scroll
 * view: its `onValueChanged` makes the arrow work out again what is out of view. Relic ids count
 * from 1 and the per-relic arrays from 0, so slot 0 belongs to relic 1.
 */
#include "homeland/relics/relic_map.h"

#include <fmt/core.h>

#include "core/events/event_bus.h"
#include "core/scenes/configurer.h"
#include "core/scenes/global.h"
#include "core/timing/timer.h"
#include "data/records/db.h"
#include "engine/anim/rig.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "homeland/config/data_cfg_homeland.h"
#include "homeland/relics/album.h"
#include "homeland/relics/ancient.h"
#include "homeland/relics/relic_building.h"
#include "homeland/relics/relic_log.h"
#include "map/main_screen/bottom_bar.h"
#include "ui/guide/tutorial_ancient_mgr.h"
#include "ui/guide/tutorial_relic.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

constexpr float kArrowDelay = 0.02f;
constexpr float kEntranceDelay = 0.5f;
constexpr int kLastIntroProcess = 3;

// The relic that the map opens on.
int MostInterestingRelic() {
  constexpr bool (*kReasons[])(const AncientData&) = {
      [](const AncientData& data) { return data.isChipFinishNew; },
      Ancient::hasRedChip,
      [](const AncientData& data) { return data.rewardLevelOpen; },
      [](const AncientData& data) { return data.isChipFinish || !data.chips.empty(); },
  };
  // The reasons form the outer loop, so a stronger reason on a later relic beats a weaker one on
  // an earlier relic. If relic 1 has a few pieces, relic 4 has an open bonus level and nothing is
  // new or marked red, the answer is 4.
  for (auto applies : kReasons) {
    for (const auto& [key, data] : DB::Ancient_->Datas()) {
      // The answer becomes an array index, so records with ids outside the page's five places are
      // passed over.
      if (data->id >= 1 && data->id <= AncientMap::ANCIENTMAXCOUNT && applies(*data)) return data->id;
    }
  }
  return 1;
}

// As far as the landscape's ends allow.
void CentreOn(ScrollView& scroll, const Object& place) {
  // Half of what the content has beyond the view. With 3000 of content in a view of 2000 the reach
  // is 500: a place at -200 moves the content to 200, one at 800 stops at -500. The floor of 0
  // keeps the limits of the clamp in order when the content is shorter than the view.
  const float reach = std::max(scroll.content->Size().y - scroll.Self().Size().y, 0.0f) / 2;
  // Otherwise a scroll still gliding would carry the content away from the place again.
  scroll.StopMovement();
  scroll.content->AnchoredPosition({0, std::clamp(-place.AnchoredPosition().y, -reach, reach)});
}

// Process 3 still belongs to the introduction; from 4 on this is true.
bool HasSeenRelicGuide() { return Global::gTutorialAncientMgr->userProcess.processId > kLastIntroProcess; }

}  // namespace

void AncientMap::create(Object& pa) { Instantiate(GUIManager::Load("AncientMap"), &pa); }

void AncientMap::Start() {
  albumBtn->onClick.Add({this, &AncientMap::albumBtnClick});
  buttonReturn->onClick.Add({this, &AncientMap::Close});
  if (tipsBtn) tipsBtn->onClick.Add({this, &AncientMap::ClickAncientTips});
  // A page has nothing behind its map to return to: the bottom bar leads away from it.
  buttonReturn->Active(!Self().GetInParents<BaseLayer>());

  setScrollIndex();
  CheckAlbumRed();
  EEvent::Register(EEventName::AncientPhotoRed, {this, [this](EEvent::Param) { CheckAlbumRed(); }});
  EEvent::Register(EEventName::AncientChipRed, {this, [this](EEvent::Param) { ShowProgress(); }});
  // The count is kept for the guide, which gets it once the buildings stand.
  const int collected = ShowProgress();
  LoadBuilding();
  // The relic guide points at the buildings, so they have to stand first.
  Global::gTutorialAncientMgr->CheckAndExecuteProcessDetail(StepTrigger::Ancient, collected);
  ReportRelicMapOpened();
}

void AncientMap::setScrollIndex() {
  CentreOn(*scroll, *buildBottomPos[MostInterestingRelic() - 1]);
  // The arrow hides itself in its `Start` and appears only through this event, so the event is
  // raised once by hand. The short delay lets the arrow subscribe first.
  After(kArrowDelay, {this, [this] { scroll->onValueChanged.Raise({}); }});
}

void AncientMap::CheckAlbumRed() {
  // A single relic with a red photo is enough to mark the album.
  albumRed->Active(std::ranges::any_of(DB::Ancient_->Datas(),
                                       [](const auto& entry) { return Ancient::hasRedPhoto(*entry.second); }));
}

int AncientMap::ShowProgress() {
  int collected = 0;
  int total = 0;
  for (const auto& [id, cfg] : DataCfgHomeland::cf_ancientDic()) {
    const AncientData& data = *DB::Ancient_->getAncientData(id);
    // A finished relic counts with its full configured number. If one relic of 8 pieces is
    // finished and another of 10 has 3 different pieces, the text is "11/18".
    collected += data.isChipFinish ? cfg.chipCount : data.DifferentChips();
    total += cfg.chipCount;
  }
  textMapProgress->Text(fmt::format("{}/{}", collected, total));
  return collected;
}

void AncientMap::LoadBuilding() {
  for (int i = 0; i < ANCIENTMAXCOUNT; ++i) {
    auto& building = *Instantiate<AnicentBuilding>(anicentBuilding, &Self());
    building.setPos(*buildBottomPos[i], *buildTopPos[i]);
    // The ruin and the name of its animation come from the same slot as the place, so the arrays
    // must keep the same order.
    building.LoadBuildingImg(i + 1, *anims[i], animNames[i]);
  }
}

void AncientMap::albumBtnClick() { GUIManager::addPop<AncientAlbum>(); }

void AncientMap::ClickAncientTips() { GUIManager::addPopByName<TutorialRelic>("Prefabs/Tutorial/TutorialPanel_Relic"); }

void AncientMapArrow::Start() {
  // Hidden until `onValueChanged` finds something out of view. The subscription below has to work
  // while the arrow is hidden, as it is what brings it back.
  Active(false);
  scroll->onValueChanged.Add({this, &AncientMapArrow::onValueChanged});
  Get<Button>()->onClick.Add({this, &AncientMapArrow::btnClick});
  for (const Target& target : arrowDatas) {
    // `ready_` is filled here and nowhere else, so it holds the relics whose level was open when
    // the arrow started.
    if (DB::Ancient_->getAncientData(target.ancientId)->rewardLevelOpen) ready_.push_back(target.place);
  }
}

bool AncientMapArrow::IsOutOfView(const Object& place) const {
  // Content position plus place gives the distance from the middle of the view. In a view 1600
  // high, a building is out of view from 800 + 200 = 1000 on, so one that is still partly visible
  // doesn't count.
  const Vec2 offset = scroll->content->AnchoredPosition() + place.AnchoredPosition();
  const Vec2 half = scroll->Self().Size() / 2;
  return std::abs(offset.x) >= half.x + BuildSizeHalf || std::abs(offset.y) >= half.y + BuildSizeHalf;
}

void AncientMapArrow::onValueChanged(Vec2) {
  for (const Ref<Object>& place : ready_) {
    if (!IsOutOfView(*place)) {
      std::erase(showTargetTmp, place);
    } else if (std::ranges::count(showTargetTmp, place) == 0) {
      // Added at the end and once only, so the list keeps the order in which relics went out of
      // view. The arrow points to the front one, and later arrivals don't make it jump.
      showTargetTmp.push_back(place);
    }
  }
  Active(!showTargetTmp.empty());
  // `front()` below needs an entry.
  if (showTargetTmp.empty()) return;

  countTxt->Text(std::to_string(showTargetTmp.size()));
  // The number's holder shows from two relics on.
  countTxt->Self().Parent()->Active(showTargetTmp.size() > 1);

  const float targetY = Self().Parent()->WorldToLocal(showTargetTmp.front()->Position()).y + offY;
  const float reach = (scroll->Self().Size().y - Self().Size().y) / 2;
  // The arrow follows its target's height but stays inside the view. With a view 1600 high, an
  // arrow of 100, `offsetUp` 100 and `offsetBottom` 150, the reach is 750 and the height stays
  // between -600 and 650. The two offsets together must not exceed twice the reach, or the limits
  // of the clamp would cross.
  Self().LocalPosition({Self().LocalPosition().x, std::clamp(targetY, offsetBottom - reach, reach - offsetUp)});
  // Uses the height before clamping, measured from the parent's origin: above it the pointer stays
  // up, otherwise it is turned down.
  pointer->LocalRotation(targetY > 0 ? 0 : 180);
}

void AncientMapArrow::btnClick() {
  // Without a target it falls back on the first configured place, so `arrowDatas` must not be
  // empty.
  CentreOn(*scroll, showTargetTmp.empty() ? *arrowDatas.front().place : *showTargetTmp.front());
}

void AncientMapEntrance::OnCreate() {
  if (auto* button = Get<Button>()) button->onClick.Add({this, &AncientMapEntrance::ClickAncientMapEntrance});
}

void AncientMapEntrance::OnEnable() {
  // Checked whenever the object is enabled. An entrance that has hidden itself stays hidden until
  // something enables it again.
  if (DB::Other_->MaxLevel() < Global::pConfigurer->nAncientUnlockLevel || !HasSeenRelicGuide()) Active(false);
}

void AncientMapEntrance::ClickAncientMapEntrance() {
  // On the relic page already, so there is no page to turn and the map opens at once beside the
  // entrance.
  if (BaseLayer::IsLayer(MainLayer::Ancient)) return AncientMap::create(*Self().Parent());
  if (MainSceneBottom::ins) MainSceneBottom::ins->ancientButton->OnBottomButtonClick();
  // The entrance goes with its page, so the wait belongs to the canvas.
  if (Object* canvas = Object::Find("Canvas"))
    GTimer::ins().addDelay({canvas, [canvas] { AncientMap::create(*canvas); }}, kEntranceDelay);
}

}  // namespace popcove
