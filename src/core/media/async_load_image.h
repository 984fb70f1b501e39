#pragma once

#include <string>

#include "engine/draw/image.h"
#include "engine/draw/picture_load.h"
#include "engine/tween/tween.h"

namespace popcove {

// How the image waits for its picture: as it is, with its object inactive, or transparent and then fading in.
enum class AsyncLoadImageType { None, Hide, Fade };

// Fetches a large picture in the background for the image on its object, and gives it back when the object goes.
class AsyncLoadImage : public Component {
 public:
  // Replaces a load that came before. An empty key does nothing; a failed load leaves the image waiting.
  void Load(const std::string& key);
  // Loads `asset`.
  void Load();
  void Release();

  Image& image() const { return Self().GetOrAdd<Image>(); }

  bool bStartLoad = false;
  std::string bStartLoadPath;
  bool loadCanShow = false;  // the old picture stays in view meanwhile
  AsyncLoadImageType kAniType = AsyncLoadImageType::None;
  std::string asset;
  Action complateCall;

 private:
  void Start() override;
  void OnDestroy() override { Release(); }
  void Begin(const std::string& key, bool showMeanwhile);
  void OnCompleted(Sprite picture);

  PictureLoad _handle;
  Tween fade_;
};

}  // namespace popcove
