// Measuring the real game, frame by frame.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "engine/base/json.h"
#include "engine/draw/draw_list.h"
#include "playtest/driver.h"

namespace popcove {

using Figures = Json::Map;

// Of this thread, so that a busy machine does not count against the game.
double CpuMilliseconds();

// A process has room for one run of the game. The figures that it answers become the benchmark's counters.
void InOwnProcess(benchmark::State& state, const std::function<Figures()>& measure);

// While it exists, times every frame that the driver runs, up to where rasterising would begin.
class FrameTimes {
 public:
  // Frames for which `isTurn` answers true are also summed up on their own, as the turn's.
  explicit FrameTimes(playtest::Driver& driver, std::function<bool()> isTurn = nullptr);
  ~FrameTimes() { driver_.aroundFrame = nullptr; }

  Figures Summary();

 private:
  playtest::Driver& driver_;
  DrawList list_;
  std::function<bool()> isTurn_;
  std::vector<double> milliseconds_;
  double worstOfTurns_ = 0;
  std::size_t mostDrawCalls_ = 0;
};

}  // namespace popcove
