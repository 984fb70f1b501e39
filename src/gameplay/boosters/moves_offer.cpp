/*
 * Offers extra moves and shows a banner as the move count falls, both driven by
 * LevelData::LimitAmountChange. AdMoves settles between video and gold when its button appears,
 * and either way of paying ends in DoAddMove. That queues a Step gift and hands the level to the
 * help panel through the ShowHelp status. TenStepShow only plays its banner and changes nothing in
 * the level.
 */
#include "gameplay/boosters/moves_offer.h"

#include "core/scenes/configurer.h"
#include "core/scenes/global.h"
#include "data/records/db.h"
#include "engine/app/screen.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "gameplay/aim/aim_line.h"
#include "gameplay/board/game_event.h"
#include "gameplay/level/level_data.h"
#include "meta/ads/ad_manager.h"
#include "ui/level/menu_manager.h"
#include "ui/panels/show_help_panel.h"
#include "ui/tween/tween_mgr.h"

namespace popcove {
namespace {

constexpr float kUsualRatio = 16.0f / 9;
constexpr float kLiftPerRatio = 200;
constexpr float kAimingAlpha = 0.2f;

constexpr int kBannerMoves = 10;
constexpr float kOffScreen = 900;
constexpr float kBannerDelay = 0.3f;
constexpr float kBannerMoveTime = 0.3f;
constexpr float kBannerStay = 1;

// Tells a move used by a shot from a count that changes while the player has the board, such as
// moves being added.
bool IsShotUnderWay() { return GameEvent::GameStatus() == GameState::BlockedGame; }

}  // namespace

void AdMoves::Start() {
  needGold = Global::pConfigurer->nBuyMovesNeedGold;
  adButton->onClick.Add({this, &AdMoves::OnAdButtonClick});
  HideButton();
  // Screens taller than 16:9 lift the button: a height of twice the width gives (2 - 1.78) * 200,
  // about 44 units. Wider ones leave it in place.
  float extraHeight = std::max(0.0f, Screen::Height() / Screen::Width() - kUsualRatio);
  Self().LocalPosition(Self().LocalPosition() + Vec2{0, extraHeight * kLiftPerRatio});
}

void AdMoves::OnEnable() { LevelData::LimitAmountChange.Add({this, &AdMoves::CheckShowAdButton}); }
void AdMoves::OnDisable() { LevelData::LimitAmountChange.Remove({this, &AdMoves::CheckShowAdButton}); }

// Compares for equality, so the button appears on reaching five moves and not at any count below.
// At zero it goes again.
void AdMoves::CheckShowAdButton(int moveCount) {
  if (moveCount == endMoves && IsShotUnderWay()) ShowButton();
  if (moveCount == 0 && IsShotUnderWay()) HideButton();
}

void AdMoves::ShowButton() {
  // Kept until the tap, so that the label and what the tap does agree even if a video becomes
  // ready or is lost meanwhile.
  isAD = AdManager::instance->CanShowRewardVideo();
  adButton->Active(true);
  SetButtonState(isAD);
}

void AdMoves::HideButton() { adButton->Active(false); }

void AdMoves::SetButtonState(bool isAd) {
  showImage->Picture(isAd ? adSprite : normalSprite);
  price->Text(isAd ? "Free" : std::to_string(needGold));
}

void AdMoves::Update() {
  // Moves bought for a level that is already won would be lost.
  if (GameEvent::HasWon()) HideButton();
  if (GameEvent::GameStatus() != GameState::Playing || !adButton->Active()) return;
  // It keeps out of the way of a finger that is aiming.
  bool isAiming = DrawLine::Instance->draw;
  canvasGroup->Alpha(isAiming ? kAimingAlpha : 1);
  // Fading alone would still let the button catch the finger.
  imageButton->HitTarget(!isAiming);
}

void AdMoves::OnAdButtonClick() {
  if (isAD) {
    auto onAnswer = [this](const std::string& answer) {
      // Any answer without the success word gives no moves.
      if (answer.find(AdManager::kSuccess) != std::string::npos) DoAddMove();
    };
    return AdManager::instance->ShowRewardedVideo({this, onAnswer}, "AdMoveButton");
  }
  // The result of the payment decides: moves if the gold was taken, otherwise the shop.
  if (DB::User_->changeItem(MyItemType::Gold, -needGold, "GoldMoveBuy")) return DoAddMove();
  MenuManager::AutoShowShopOrGoldPig(ShopOpenType::AddMove);
}

// The gift and its UseType must be in place before the status changes, since GameStatus raises
// OnStatus before it returns.
void AdMoves::DoAddMove() {
  Global::AddItemAddStepsNum();
  GameEvent::lsGameHelpType.push_back(GameHelpType::Step);
  ShowHelpPanel::UseType = "AdMoveBuy";
  GameEvent::GameStatus(GameState::ShowHelp);
  HideButton();
}

// The sliding banner waits out of sight at x 900; the fading one stays where the scene put it.
void TenStepShow::Start() {
  myImage = Get<Image>();
  if (isFade) return;
  myImage->Tint(kWhite);
  Self().LocalPosition({kOffScreen, 0});
}

void TenStepShow::OnEnable() { LevelData::LimitAmountChange.Add({this, &TenStepShow::CheckShowAdButton}); }
void TenStepShow::OnDisable() { LevelData::LimitAmountChange.Remove({this, &TenStepShow::CheckShowAdButton}); }

void TenStepShow::CheckShowAdButton(int moveCount) {
  if (moveCount == kBannerMoves && IsShotUnderWay()) StartRoutine(ShowImage());
}

// The moves in and out are not awaited, so the one-second stay includes the 0.3 seconds of arrival
// and leaves the banner at rest for about 0.7. From the shot to the end it takes 0.3 + 1 + 0.3 =
// 1.6 seconds.
Routine TenStepShow::ShowImage() {
  co_await Seconds(kBannerDelay);
  if (isFade) {
    TweenMgr::FadeTo(*myImage, 0, 1, kBannerMoveTime);
    myImage->Tint(kWhite);
    co_await Seconds(kBannerStay);
    TweenMgr::FadeTo(*myImage, 1, 0, kBannerMoveTime);
  } else {
    Tweens::LocalMoveX(Self(), 0, kBannerMoveTime).Ease(Ease::OutBack);
    co_await Seconds(kBannerStay);
    Tweens::LocalMoveX(Self(), -kOffScreen, kBannerMoveTime).Ease(Ease::OutBack);
  }
}

}  // namespace popcove
