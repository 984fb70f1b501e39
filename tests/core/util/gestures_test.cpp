/*
 * Posts finger and wheel input to a pad on a canvas and compares the gestures that come out. The
 * fixture turns the callbacks into lines of text in heard, so one comparison covers which gestures
 * came, with what values and in what order. Finger runs the frames after its post, so two finger
 * events do not share a frame.
 */
#include "core/util/gestures.h"

#include <gmock/gmock.h>

#include "engine/app/input.h"
#include "engine/draw/canvas.h"
#include "engine/draw/graphic.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

using testing::ElementsAre;
using enum PointerInput::Phase;

class GesturesTest : public EngineTest {
 protected:
  GesturesTest() {
    Object& pad = Object::Create("Canvas").Add<Canvas>().Self().AddChild("Pad");
    pad.Stretch();
    pad.Add<HitArea>();
    auto& gestures = pad.Add<MouseTouchListening>();
    gestures.FunTouchOptDown.Add({this, [this](Vec2) { heard.push_back("down"); }});
    gestures.FunTouchOptClick.Add({this, [this](Vec2) { heard.push_back("click"); }});
    gestures.FunTouchOptMove.Add({this, [this](Vec2 by) { heard.push_back(fmt::format("move {}", by.x)); }});
    gestures.FunTouchOptScale.Add(
        {this, [this](Vec2 center, float by) { heard.push_back(fmt::format("scale {} at {}", by, center.x)); }});
    Input::MultiTouch(true);
  }

  void Finger(int id, PointerInput::Phase phase, float x) {
    Input::Post(PointerInput{phase, {x, 500}, id});
    RunFrames();
  }

  std::vector<std::string> heard;
};

TEST_F(GesturesTest, OnlyAReleaseWithoutADragIsAClick) {
  Finger(0, Press, 100);
  Finger(0, Move, 200);
  Finger(0, Move, 230);
  Finger(0, Release, 230);
  Finger(0, Press, 100);
  Finger(0, Release, 100);
  // Moves come as steps from the previous position: 200 - 100 gives 100, then 230 - 200 gives 30.
  EXPECT_THAT(heard, ElementsAre("down", "move 100", "move 30", "down", "click"));
}

TEST_F(GesturesTest, TwoFingersAndTheWheelScale) {
  Finger(0, Press, 100);
  Finger(1, Press, 300);
  Finger(1, Move, 400);
  Finger(1, Release, 400);
  Finger(0, Release, 100);
  Input::Post(WheelInput{0.1f});
  RunFrames();
  // The gap grows from 200 to 300 and is reported as old minus new, -100. The centre 200 is (100 +
  // 300) / 2, taken before the move.
  EXPECT_THAT(heard, ElementsAre("down", "scale -100 at 200", "scale -50 at 0"));
}

}  // namespace
}  // namespace popcove
