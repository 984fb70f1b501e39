/*
 * Runs the screens that wait for the player's answer. Play or Ask stores the callback; a button,
 * the back key or the end of an ad's countdown then leads through End to Leave, which fades the
 * screen out, destroys it and answers last.
 */
#include "meta/stand_ins/overlays.h"

#include <cmath>

#include "engine/app/input.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/progress_bar.h"
#include "meta/shop/shop_data_manager.h"

namespace popcove {
namespace {

constexpr float kFadeTime = 0.2f;

}  // namespace

void Overlay::OnCreate() {
  dismissButton->onClick.Add({this, &Overlay::Dismiss});
  // From turns the fade round, so that it starts at 0 and rises to the group's own alpha.
  Tweens::Fade(Self().GetOrAdd<CanvasGroup>(), 0, kFadeTime).From();
}

void Overlay::Update() {
  if (Input::TakeKey(Key::Back)) Dismiss();
}

void Overlay::Leave(Action answer) {
  // The exchange returns the old flag, so a countdown that ends during the fade cannot answer a
  // second time.
  if (!std::exchange(leaving_, true)) StartRoutine(FadeOut(std::move(answer)));
}

Routine Overlay::FadeOut(Action answer) {
  co_await Tweens::Fade(*Get<CanvasGroup>(), 0, kFadeTime);
  Self().Destroy();
  answer();
}

void HouseAd::Play(Callback<AdOutcome> done) {
  done_ = std::move(done);
  // Without a length no countdown runs, and the ad stays until it is dismissed.
  if (seconds > 0) StartRoutine(Run());
}

Routine HouseAd::Run() {
  auto show = [this](float share) {
    progress->Value(share);
    // Rounded up, so that 0 appears only at the end: halfway through 5 seconds, 2.5 are left and 3
    // is shown.
    const int left = static_cast<int>(std::ceil(seconds * (1 - share)));
    countdown->Text(left > 0 ? fmt::format("Reward in {}", left) : "Thank you!");
  };
  show(0);
  co_await Tweens::Progress(*this, seconds, show).Ease(Ease::Linear);
  End(AdOutcome::Watched);
}

void HouseAd::End(AdOutcome outcome) {
  Leave({this, [this, outcome] { done_(outcome); }});
}

void PurchaseSheet::Ask(const StoreProduct& product, const std::string& price, Callback<PurchaseOutcome> done) {
  done_ = std::move(done);
  titleText->Text(product.title);
  priceText->Text(price);
  if (const cf_shopData* row = ShopDataManager::getCfgByProductId(product.id)) icon->Picture("ShopIcon/" + row->icon);
  confirmButton->onClick.Add({this, [this] { End(PurchaseOutcome::Confirmed); }});
}

void PurchaseSheet::End(PurchaseOutcome outcome) {
  Leave({this, [this, outcome] { done_(outcome); }});
}

}  // namespace popcove
