/*
 * Fades a dimming image while a body scales in or out over the same 0.3 seconds. The image must be
 * set before the mask is shown or hidden; OnCreate sees to that.
 */
#include "ui/popup/dialog_base.h"

#include "core/media/audio_mgr.h"
#include "core/scenes/scene_mgr.h"
#include "engine/draw/image.h"
#include "ui/tween/tween_mgr.h"

namespace popcove {
namespace {

constexpr float kMoveTime = 0.3f;

}  // namespace

void DialogBase::CreateMaskLayer() {
  Image* image = Get<Image>();
  SetMaskLayer(image ? *image : Self().Add<Image>(kBlack));
}

void DialogBase::SetMaskLayer(Image& image) {
  imgMask = image;
  image.Alpha(fMaskAlpha);
}

void DialogBase::ShowMask() {
  // SetMaskLayer left the image at its full dimming, so the fade has to start again from zero.
  imgMask->Alpha(0);
  Tweens::Fade(*imgMask, fMaskAlpha, kMoveTime);
}

void DialogBase::HideMask() { Tweens::Fade(*imgMask, 0, kMoveTime); }

void DialogBase::Open(Action callback) {
  ShowMask();
  TweenMgr::ScaleMinToMax(*tfRoot, 0, SceneMgr::scale.min, kMoveTime).OnComplete(std::move(callback));
}

void DialogBase::Close(Action callback) {
  // A second call is ignored, and its callback never runs.
  if (std::exchange(closing_, true)) return;
  HideMask();
  auto finish = [this, callback = std::move(callback)] {
    callback();
    Self().Destroy();
  };
  TweenMgr::ScaleMaxToMin(*tfRoot, SceneMgr::scale.min, 0, kMoveTime).OnComplete({this, finish});
}

void DialogShow::Start() {
  // Reuses the image that OnCreate found or added, and applies fMaskAlpha again in case it has
  // changed since.
  if (fMaskAlpha != 0) CreateMaskLayer();
  Open();
}

void DialogShow::Close() {
  if (AudioMgr::I()) AudioMgr::I()->PlaySound("button");
  DialogBase::Close({});
}

}  // namespace popcove
