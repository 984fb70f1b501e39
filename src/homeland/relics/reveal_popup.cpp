/*
 * Reveals queued relic pieces and photos one popup at a time. tryShow puts a popup in line when
 * the queue holds something; popJudge picks the front entry only when the popup's turn comes,
 * setup grants it and shows its picture, and the button starts ItemFly, which closes the popup.
 * OnDestroy then asks tryShow again, which keeps the chain going until the queue is empty.
 */
#include "homeland/relics/reveal_popup.h"

#include "core/media/sound_base.h"
#include "core/timing/timer.h"
#include "data/records/db.h"
#include "engine/app/time.h"
#include "engine/draw/image.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "homeland/relics/relic_button_guide.h"
#include "homeland/relics/relic_rules.h"
#include "homeland/relics/relic_widgets.h"
#include "ui/popup/gui_manager.h"
#include "ui/popup/pop_mask.h"

namespace popcove {
namespace {

constexpr float kFlyTime = 0.5f;

}  // namespace

void ShowGetItemChip::tryShow() {
  if (DB::Ancient_->CacheReward.Count() == 0 || GUIManager::IsChangingScene()) return;
  // Both counters go up in setup, so the guide is attached only to a popup queued before anything
  // was ever revealed.
  const bool isFirstEver = DB::Other_->GetChipCount() == 0 && DB::Other_->GetPhotoCount() == 0;
  GUIManager::addAutoPop<ShowGetItemChip>(isFirstEver ? Unowned([] { RelicButtonGuide::show(); }) : Action());
}

bool ShowGetItemChip::popJudge() {
  // Behind the curtain it would be granted unseen. It keeps until the main screen is back.
  if (GUIManager::IsChangingScene()) return false;
  auto& queue = DB::Ancient_->CacheReward;
  while (queue.Count() > 0) {
    data = queue.Item(0);
    bool isChip = true;
    ancientId = DataManagerAncient::getChipPhotoBelong(std::to_string(data.chipId), isChip);
    isPhoto = !isChip;
    if (ancientId != DataManagerAncient::kNoRelic) return true;
    // An id that belongs to no relic is dropped, or it would block the entries behind it for good.
    queue.RemoveAt(0);
  }
  return false;
}

void ShowGetItemChip::setup() {
  chipObj->Active(!isPhoto);
  photoObj->Active(isPhoto);
  SoundBase::Play(&SoundBase::getprop);

  DB::Ancient_->addChipOrPhoto(data.chipId);
  DBValue<int>& shownSoFar = isPhoto ? DB::Other_->GetPhotoCount : DB::Other_->GetChipCount;
  shownSoFar(shownSoFar() + 1);

  (isPhoto ? photoImage : chipImage)->Picture(RelicFindPicture(data.chipId));
  if (!isPhoto) chipImage->NativeSize();
  (isPhoto ? okButton : openButton)->onClick.Add({this, &ShowGetItemChip::OnOpenButtonClick});

  const AncientData& relic = *DB::Ancient_->getAncientData(ancientId);
  const bool isNew = std::ranges::count(isPhoto ? relic.redPhotos : relic.redChips, data.chipId) > 0;
  (isPhoto ? newPhoto : newChip)->Active(isNew);
}

Routine ShowGetItemChip::ItemFly() {
  Object& picture = (isPhoto ? photoImage : chipImage)->Self();
  // Moved out of its panel, which is hidden on the next line and would take the picture with it.
  picture.Parent(&Self());
  (isPhoto ? photoObj : chipObj)->Active(false);
  SoundBase::Play(&SoundBase::swish, 1);

  Tweens::Move(picture, (isPhoto ? photoPos : chipPos)->Position(), kFlyTime).Ease(Ease::InQuad);
  Tweens::Scale(picture, 0.0f, kFlyTime).Ease(Ease::InQuad);
  if (popMask) popMask->close(kFlyTime);
  addPopMask = false;
  // As long as both tweens, so the popup goes when the picture has shrunk to nothing.
  co_await Seconds(kFlyTime);
  close();
}

// A frame later, and only if the screen is still there: this also runs while a scene is being taken down.
void ShowGetItemChip::OnDestroy() {
  if (GUIManager::_PopTrans) GTimer::ins().addDelay({GUIManager::_PopTrans, [] { tryShow(); }}, Time::Delta());
}

}  // namespace popcove
