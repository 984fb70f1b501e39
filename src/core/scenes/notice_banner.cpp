/*
 * Polls for a notice on each update and plays it as one routine that fades the banner in, holds it
 * and fades it out, about 7.5 seconds in all.
 */
#include "core/scenes/notice_banner.h"

#include "engine/app/notices.h"
#include "engine/draw/canvas.h"
#include "engine/draw/label.h"
#include "engine/tween/tween.h"

namespace popcove {
namespace {

constexpr float kFadeTime = 0.25f;
constexpr double kReadingTime = 7;

}  // namespace

void NoticeBanner::Update() {
  // Checked before Take, so a waiting notice is not taken off while another is showing.
  if (showing_.IsRunning()) return;
  if (std::optional<std::string> notice = Notices::Take()) showing_ = StartRoutine(Show(*notice));
}

Routine NoticeBanner::Show(std::string notice) {
  text->Text(notice);
  // Made transparent before it is activated, so it cannot flash up at full strength.
  banner->Alpha(0);
  banner->Active(true);
  co_await Tweens::Fade(*banner, 1, kFadeTime);
  co_await Seconds(kReadingTime);
  co_await Tweens::Fade(*banner, 0, kFadeTime);
  banner->Active(false);
}

}  // namespace popcove
