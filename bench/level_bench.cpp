// Whole levels, played by the bot.
#include <benchmark/benchmark.h>

#include "frame_times.h"
#include "gameplay/board/game_event.h"
#include "playtest/driver.h"

namespace popcove {
namespace {

// All 70 rows, in patches of three colours. Every other cell of the last is free, as no shot can land below it.
void StageFullBoard(playtest::Driver& driver) {
  driver.Run("board MODE 0");
  driver.Run("board LIMIT 0/120");
  for (int row = 0; row < 70; ++row) {
    std::string line = "board";
    for (int col = 0; col < 11 - row % 2; ++col)
      line += fmt::format(" {}", row == 69 && col % 2 == 0 ? 0 : 1 + (row / 3 + col / 3) % 3);
    driver.Run(line);
  }
}

// The budget is 100 times real time, the bot's thinking included.
void BotPlaysALevel(benchmark::State& state) {
  InOwnProcess(state, [] {
    playtest::Driver driver;
    driver.Run("skip-guides");
    driver.Run("set Other.openLevel 9");
    driver.Run("launch game");
    double start = CpuMilliseconds();
    double played = driver.Run("bot").ToJson()["seconds"].AsNumber();
    return Figures{{"times_real_time", played * 1000 / (CpuMilliseconds() - start)}};
  });
}

// The budget is 2 ms at the 99th percentile, and 8 ms for any frame of a turn. The ending, in which the whole board
// falls, is in the other figures but not in the turns'.
void FullBoardFrames(benchmark::State& state) {
  InOwnProcess(state, [] {
    playtest::Driver driver;
    driver.Run("skip-guides");
    StageFullBoard(driver);
    driver.Run("launch game");
    driver.Run("until settled true");
    FrameTimes times(driver, [] {
      GameState status = GameEvent::GameStatus();
      return status == GameState::Playing || status == GameState::BlockedGame;
    });
    driver.Run("bot");
    return times.Summary();
  });
}

BENCHMARK(BotPlaysALevel)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FullBoardFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace popcove
