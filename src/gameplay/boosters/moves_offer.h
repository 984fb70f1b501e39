// What appears as the moves run low. Both answer only to a move that a shot has used.
#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/object.h"

namespace popcove {

class Button;
class CanvasGroup;
class Image;
class Label;

// Sells five more moves, for a video when one is ready and otherwise for gold.
class AdMoves final : public Component {
 public:
  static constexpr int endMoves = 5;
  static inline Ref<AdMoves> instance;

  void CheckShowAdButton(int moveCount);
  void ShowButton();
  void HideButton();
  void SetButtonState(bool isAd);
  void OnAdButtonClick();
  void DoAddMove();

  // Set by the scene.
  Ref<Button> adButton;
  Ref<Image> showImage;
  Sprite normalSprite;
  Sprite adSprite;
  Ref<Image> imageButton;
  Ref<CanvasGroup> canvasGroup;
  Ref<Label> price;

 private:
  void OnCreate() override { instance = this; }
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  int needGold = 200;
  bool isAD = true;
};

// The banner that says that ten moves are left.
class TenStepShow final : public Component {
 public:
  void CheckShowAdButton(int moveCount);

  bool isFade = false;  // else it slides through

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  Routine ShowImage();

  Ref<Image> myImage;
};

}  // namespace popcove
