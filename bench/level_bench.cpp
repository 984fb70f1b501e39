// Whole levels, played by the bot.
#include <benchmark/benchmark.h>

#include <fstream>

#include "engine/scene/scenes.h"
#include "frame_times.h"
#include "gameplay/board/game_event.h"
#include "gameplay/level/open_level.h"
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

// Of this process, in megabytes.
double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

// Memory must stay flat while levels are played one after another, each entered as from its node. The resident
// size is taken after each level; the first few fill caches that last the whole run.
constexpr int kLevels = 100;
constexpr int kWarmLevels = 10;

void HundredLevels(benchmark::State& state) {
  InOwnProcess(state, [] {
    playtest::Driver driver;
    driver.Run("skip-guides");
    driver.Run(fmt::format("set Other.maxLevel {}", kLevels));
    driver.Run("set Other.openLevel 1");
    driver.Run("launch game");
    std::vector<double> resident;
    double won = 0, shots = 0;
    for (int level = 1; level <= kLevels; ++level) {
      if (level > 1) {
        InitScript::SetOpenLevel(level);
        InitScript::SetCurrentChapter(level);
        Scenes::Load("game");
      }
      if (!driver.Run("until settled true").Ok()) return Figures{};
      playtest::Answer played = driver.Run("bot");
      if (!played.Ok() || driver.Field("level").AsNumber() != level) return Figures{};
      won += played.values["won"].AsBool();
      shots += played.values["shots"].AsNumber();
      resident.push_back(ResidentMegabytes());
    }
    return Figures{{"levels", resident.size()},
                   {"won", won},
                   {"shots", shots},
                   {"rss_mb_first", resident.front()},
                   {"rss_mb_warm", resident[kWarmLevels - 1]},
                   {"rss_mb_last", resident.back()},
                   {"rss_mb_max", *std::ranges::max_element(resident)}};
  });
}

BENCHMARK(BotPlaysALevel)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FullBoardFrames)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(HundredLevels)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace popcove
