#pragma once

#include "engine/scene/component.h"

namespace popcove {

class Image;

// The first screen: it fills a bar while the main scene loads, and then goes on to it.
class MainLoadAndStart : public Component {
 public:
  Ref<Image> loadProgress;

 private:
  void Start() override;
  Routine LoadMainScene();
  void Show(float progress);

  float progressValue = 0;
};

}  // namespace popcove
