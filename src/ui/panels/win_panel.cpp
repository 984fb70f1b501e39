/*
 * Runs the end of a won level as a chain of timed steps. Setup copies the win's stars and score,
 * settles whether a gold offer is due, then starts two routines side by side. One stamps the stars
 * and hands over to the flower, whose callback wires and shows the buttons; the other counts up
 * the score, and the buttons do not wait for it. Closing chooses how the next level starts and
 * either loads it directly or leaves for the map.
 */
#include "ui/panels/win_panel.h"

#include "core/media/sound_base.h"
#include "core/scenes/configurer.h"
#include "core/scenes/global.h"
#include "data/records/db.h"
#include "engine/base/log.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "gameplay/board/game_event.h"
#include "gameplay/grid/grid_builder.h"
#include "meta/activities/activity_store.h"
#include "meta/activities/flower.h"
#include "meta/ads/ad_manager.h"
#include "ui/panels/level_panel.h"
#include "ui/popup/gui_manager.h"
#include "ui/reward/show_get_item.h"
#include "ui/tween/tween_mgr.h"

namespace popcove {
namespace {

constexpr float kOpeningPause = 0.3f;
constexpr float kStampTime = 0.3f;
constexpr float kCountTime = 1.2f;
constexpr float kDeclineDelay = 2;
constexpr float kRoomForFlower = 240;
// Up to here one level follows another without map, start panel or life.
constexpr int kLastOpeningLevel = 5;

}  // namespace

void WinPanel::setup() {
  const std::optional<WonLevel>& won = creatorBall::Instance->Won();
  // Without a stored win there is nothing to show, yet this close still runs performClose and so
  // leads out of the level like any other.
  if (!won) {
    Log::Error("the win panel opened on a level that was not won");
    return close();
  }
  starCount = won->stars;
  scoreCount = won->score;
  ShowFlowerIfOpen(won->grewFlower);
  levelText->Text(LevelTitle(won->level));
  CountTowardsGoldOffer(won->level);
  StartRoutine(StampStars());
  StartRoutine(CountScore());
}

void WinPanel::ShowFlowerIfOpen(bool grewOnThisWin) {
  if (!DBActivity::ins().flower.isOpen) return;
  flower->Active(true);
  Object& panel = *flower->Self().Parent();
  panel.Size(panel.Size() + Vec2{0, kRoomForFlower});
  flower->init(grewOnThisWin);
}

// Each offer of a run takes one win more than the one before.
void WinPanel::CountTowardsGoldOffer(int level) {
  const Configurer& tuning = *Global::pConfigurer;
  if (level > tuning.nGetGoldLevelCondition) ++PassLevelTimes;
  // With a base number of 3, the first offer comes on the third counted win and the next one four
  // counted wins later.
  if (PassLevelTimes != tuning.nGetGoldLevelBaseNumber + GetGolodTimes) return;
  ++GetGolodTimes;
  PassLevelTimes = 0;
  isCanGetGold = true;
  getGold = tuning.nGetGoldCount;
}

Routine WinPanel::StampStars() {
  co_await Seconds(kOpeningPause);
  // The smaller bound keeps the index inside the array. Three stars appear 0.3, 0.6 and 0.9
  // seconds after the start, and the loop ends at 1.2.
  for (int i = 0; i < std::min(starCount, static_cast<int>(stars.size())); ++i) {
    SoundBase::Play(&SoundBase::getStar);
    stars[i]->Active(true);
    co_await Seconds(kStampTime);
    stars[i]->Get<Image>()->Enabled(true);
  }
  // With zero stars the loop is skipped and this still runs, so the buttons do not depend on a
  // star.
  FrieworkObj->Active(true);
  // A flower that was never shown has not grown, and calls back at once.
  flower->setGrow({this, &WinPanel::InitUI});
}

Routine WinPanel::CountScore() {
  co_await Seconds(kOpeningPause);
  co_await NextFrame();
  TweenMgr::NumberTo(kCountTime, 0, scoreCount, {this, [this](int shown) { score->Text(std::to_string(shown)); }});
}

// The large button has two roles: with an offer it plays the video, without one it closes the
// panel. The bottom button is wired here but, with an offer, appears only two seconds later.
void WinPanel::InitUI() {
  nextTextObj->Active(!isCanGetGold);
  getGoldTextObj->Active(isCanGetGold);
  CloseOn(BottomNextButton);
  nextButton->Active(true);
  if (!isCanGetGold) return CloseOn(nextButton);
  getGoldText->Text("+" + std::to_string(getGold));
  nextButton->onClick.Add({this, &WinPanel::OnAdGetGoldButtonClick});
  After(kDeclineDelay, {this, [this] { BottomNextButton->Active(true); }});
}

void WinPanel::OnAdGetGoldButtonClick() {
  auto payGold = [this](const std::string& answer) {
    // An unpaid video changes nothing: the panel stays open and both ways on remain.
    if (!AdManager::IsPaid(answer)) return;
    GUIManager::addPop<ShowGetItem>({this, &WinPanel::close}).Show({{MyItemType::Gold, getGold}}, "levelSuccEnd");
  };
  AdManager::instance->ShowRewardedVideo({this, payGold}, "AdLevelGold");
}

void WinPanel::performClose() {
  GameEvent::GameStatus(GameState::PlayMenu);
  int next = DB::Other_->OpenLevel();
  bool isBest = next == DB::Other_->MaxLevel();
  if (isBest) DB::Level_->isNeedAutoPlay = true;
  // A next level of 5 loads the game scene at once, without the base close; a next level of 6
  // takes the base close to the map.
  if (next <= kLastOpeningLevel) {
    Global::StartLevelType = GameStartType::Start;
    return Scenes::Load("game");
  }
  Global::StartLevelType = isBest ? GameStartType::Next : GameStartType::Start;
  BasePop::performClose();
}

}  // namespace popcove
