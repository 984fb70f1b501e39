/*
 * Begin puts the image in its waiting state and starts the load, and OnCompleted fills it in and
 * reveals it in the way kAniType asks.
 */
#include "core/media/async_load_image.h"

namespace popcove {
namespace {

constexpr float kFadeTime = 0.3f;

}  // namespace

void AsyncLoadImage::Start() {
  // With Hide, the object first becomes active when a picture has arrived, which must not start over.
  if (bStartLoad && !_handle) Load(bStartLoadPath);
}

void AsyncLoadImage::Load(const std::string& key) {
  if (!key.empty()) Begin(key, loadCanShow);
}

void AsyncLoadImage::Load() { Begin(asset, /*showMeanwhile=*/false); }

void AsyncLoadImage::Release() { _handle.Release(); }

void AsyncLoadImage::Begin(const std::string& key, bool showMeanwhile) {
  // An earlier load with Hide may have left the object inactive.
  Active(true);
  // A fade still running would raise the alpha that is about to be set to 0.
  fade_.Kill();
  if (kAniType == AsyncLoadImageType::Fade) image().Alpha(0);
  if (kAniType == AsyncLoadImageType::Hide) Active(false);
  image().Enabled(showMeanwhile);
  _handle = PictureLoad(key, {this, &AsyncLoadImage::OnCompleted});
}

void AsyncLoadImage::OnCompleted(Sprite picture) {
  // Without a picture, the image stays as Begin left it and complateCall is not made.
  if (!picture) return;
  image().Enabled(true);
  image().Picture(std::move(picture));
  complateCall();
  if (kAniType == AsyncLoadImageType::Fade) fade_ = Tweens::Fade(image(), 1, kFadeTime);
  if (kAniType == AsyncLoadImageType::Hide) Active(true);
}

}  // namespace popcove
