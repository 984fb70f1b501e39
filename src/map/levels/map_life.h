// The small living things of the map: emojis, trees and drifting clouds.
#pragma once

#include "engine/anim/rig.h"
#include "engine/draw/image.h"

namespace popcove {

// The one speech bubble that all decorations share.
class EmojiShow final : public Component {
 public:
  static void Show(Object& parent, int id);

  float showTime = 1;
  Ref<Image> emojiImage;

 private:
  void Update() override;

  static inline Ref<EmojiShow> emojiObj;
  float passTime = 0;
};

// Springs up whenever its page comes into view, then sways. Its rig starts with an animation such as "palm-stand".
class MapTree final : public Component {
 private:
  void Start() override;
  void OnEnable() override;

  Ref<Rig> Sg;
  std::string treeName;
};

// A cloud that crosses the page from time to time. One with rain stops for a moment in the middle.
class CloudMovement final : public Component {
 public:
  std::vector<Sprite> normalCouldSprits;
  Ref<Object> rainCloud;
  Ref<Object> normalCloud;

 private:
  static constexpr int kPlain = 0;
  static constexpr int kRain = 1;
  static constexpr int kLeftward = 0;
  static constexpr int kRightward = 1;

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void DrawCrossing();
  void Cross();

  int type = kPlain;
  bool isCanShow = true;  // a crossing is under way
  int direction = kRightward;
  float speed = 0;  // a frame, signed
  float absSpeed = 0;
  float localY = 0;
  float localX = 0;  // where a crossing begins or ends, beyond the side of the screen
  float targetX = 0;
  float rainCloudStantTime = 0;
  float passTime = 0;
  float resetTime = 0;
};

}  // namespace popcove
