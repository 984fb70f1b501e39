/*
 * Runs the pacer against simulated time and counts the frames and draws it hands out, with no real
 * waiting.
 */
#include "platform/shell/frame_pacer.h"

#include <gtest/gtest.h>

namespace popcove::platform {
namespace {

TEST(FramePacer, RunsSixtyFramesASecondOnAnyDisplay) {
  for (double refreshRate : {24.0, 30.0, 59.94, 60.0, 75.0, 144.0, 100000.0}) {
    FramePacer pacer(0);
    int frames = 0;
    for (double now = 0; now < 100;) {
      // The extra microsecond steps past the due time, so rounding cannot leave the frame just
      // short of it.
      now += pacer.SecondsToWait(now) + 1e-6;
      frames += pacer.TakeDueFrames(now);
      // Moves on to the display's next refresh. At 24 Hz several frames fall due at once, yet 100
      // seconds must still give 6000.
      now = std::ceil(now * refreshRate) / refreshRate;
    }
    EXPECT_NEAR(frames, 6000, 3) << refreshRate;
  }
}

TEST(FramePacer, DrawsAtTheTargetRateAndNeverFasterThanTheFrames) {
  for (auto [target, draws] : {std::pair{60, 6000}, {30, 3000}, {1, 100}}) {
    FramePacer pacer(0);
    int drawn = 0;
    for (double now = 0; now < 100;) {
      now += pacer.SecondsToWait(now) + 1e-6;
      pacer.TakeDueFrames(now);
      // Drawing has its own rate: at a target of 30, about every second frame is drawn.
      drawn += pacer.TakeDraw(now, target);
    }
    EXPECT_NEAR(drawn, draws, 3) << target;
  }
}

TEST(FramePacer, ForgetsALongStall) {
  FramePacer pacer(0);
  EXPECT_EQ(pacer.TakeDueFrames(3600.001), FramePacer::kMostFramesAtOnce);
  // The rest of the missed hour is dropped and not caught up; the next frame comes a sixtieth of a
  // second later.
  EXPECT_EQ(pacer.TakeDueFrames(3600.002), 0);
  EXPECT_EQ(pacer.TakeDueFrames(3600.02), 1);
}

}  // namespace
}  // namespace popcove::platform
