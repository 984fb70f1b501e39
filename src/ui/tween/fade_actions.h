// Components that fade their object or blend its colour.
#pragma once

#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/tween/tween.h"

namespace popcove {

// Fades a canvas group to an alpha from its opposite: from 0 to 1, or from 1 to 0. A new fade replaces a running one
// of its own kind, whose end action then never runs.
class ActionFade : public Component {
 public:
  // Waits while the object is inactive.
  void fade(float _allChangeTime, float _toAlpha, Action _endCall = {}, bool _isNeedDestroy = true);
  void fadeShow(Action end = {}) { fade(showTime, 1, std::move(end), false); }
  void fadeHide(Action end = {}, bool destroy = true) { fade(hideTime, 0, std::move(end), destroy); }
  // Goes on while the object is inactive.
  void fade2(float time, float alpha, Action end = {}, bool destroy = true);

  float showTime = 2;
  float hideTime = 1;
  Ref<CanvasGroup> cg;  // the object's own unless set
  bool autoShow = false;

 private:
  void OnCreate() override;
  void Update() override;
  CanvasGroup& Group();
  void End(const Action& end, bool destroy);

  Tween tw;
  float toAlpha = 0;
  bool toAlphaTag = false;
  bool isNeedDestroy = false;
  float deltaAlpha = 0;  // a second
  Action endCall;
};

// Fades its object in when it is created.
class TweenFade : public Component {
 public:
  float fDelay = 0.3f;  // how long the fade takes
  float fAlphaStart = 0;
  float fAlphaEnd = 1;

 private:
  void OnCreate() override;
};

// Blends an image's colour.
class ActionColorFill : public Component {
 public:
  void ColorFill(Color target);
  // Jumps to a colour and blends back to the one the image had.
  void ColorFillByStartColor(Color start);

  float time = 0.5f;
  Ref<Image> image;  // the object's own unless set

 private:
  void Update() override;
  bool FindImage();

  Color startColor;
  Color endColor;
  bool fillFlag = false;
  float timer = 0;
};

}  // namespace popcove
