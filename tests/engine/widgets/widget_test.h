/*
 * Gives widget tests a canvas and one simulated finger. Each gesture goes through Send, which
 * remembers the point, turns it from canvas units into a screen position, posts it and runs frames
 * before it returns. Release and Cancel act at the remembered point, so they belong after a Press
 * or Move.
 */
#pragma once

#include "engine/app/input.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/graphic.h"
#include "support/engine_test.h"

namespace popcove {

// A canvas, and a finger whose positions are in that canvas's units.
class WidgetTest : public EngineTest {
 protected:
  WidgetTest() { canvas.Add<Canvas>(); }

  static Object& Box(Object& parent, std::string name, Vec2 position, Vec2 size) {
    Object& box = parent.AddChild(std::move(name), position, size);
    box.Add<HitArea>();
    return box;
  }

  void Press(Vec2 point) { Send(PointerInput::Phase::Press, point); }
  void Move(Vec2 point) { Send(PointerInput::Phase::Move, point); }
  void Release() { Send(PointerInput::Phase::Release, finger_); }
  void Cancel() { Send(PointerInput::Phase::Cancel, finger_); }
  void Tap(Vec2 point) {
    Press(point);
    Release();
  }
  void Slide(Vec2 by, int frames) {
    // Move updates finger_, so the steps add up: {0, 200} over 10 frames goes 20 at a time.
    for (int i = 0; i < frames; ++i) Move(finger_ + by / static_cast<float>(frames));
  }

  Object& canvas = Object::Create("Canvas");

 private:
  void Send(PointerInput::Phase phase, Vec2 point) {
    finger_ = point;
    Input::Post(PointerInput{phase, Camera::WorldToScreen(canvas.LocalToWorld(point))});
    RunFrames();
  }

  Vec2 finger_;
};

}  // namespace popcove
