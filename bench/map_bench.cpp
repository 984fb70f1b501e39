// Flinging the map from its last level down to its first.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "data/records/db.h"
#include "frame_times.h"
#include "map/levels/map_scroll.h"

namespace popcove {
namespace {

constexpr int kLastLevel = 300;
constexpr float kFlingSpeed = 6000;

// Answers the most heap that was in use on the way, in kilobytes. Position 1 is the top of the road.
double FlingTo(playtest::Driver& driver, double position) {
  MapScroll& scroll = *Object::FindOfType<MapScroll>();
  const bool down = scroll.NormalizedPosition() > position;
  std::size_t peak = 0;
  while (down ? scroll.NormalizedPosition() > position : scroll.NormalizedPosition() < position) {
    scroll.Velocity({0, down ? kFlingSpeed : -kFlingSpeed});
    driver.RunFrames();
    peak = std::max(peak, mallinfo2().uordblks);
  }
  return static_cast<double>(peak) / 1024;
}

// The budget is 8 ms for any frame, and a heap that does not grow with the pages passed. The heap is
// reported for each third of the road, and for a second journey down after flinging back to the top.
void FlingTheMap(benchmark::State& state) {
  InOwnProcess(state, [] {
    playtest::Driver driver;
    driver.Run("skip-guides");
    driver.Run(fmt::format("set Other.maxLevel {}", kLastLevel));
    driver.Run(fmt::format("set Other.openLevel {}", kLastLevel));
    driver.Launch("main");
    for (int level = 1; level < kLastLevel; ++level)
      DB::Level_->SetLevelInfo(level, LevelInfo{.starCount = 3, .isBoxRewards = 1});
    driver.RunSeconds(2);

    FrameTimes times(driver);
    Figures figures;
    for (int third = 1; third <= 3; ++third)
      figures[fmt::format("heap_kb_{}", third)] = FlingTo(driver, 1 - third / 3.0);
    FlingTo(driver, 1);
    figures["heap_kb_again"] = FlingTo(driver, 0);
    for (const auto& [name, value] : times.Summary()) figures[name] = value;
    return figures;
  });
}

BENCHMARK(FlingTheMap)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace popcove
