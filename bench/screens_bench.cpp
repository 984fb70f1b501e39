// The screens around the board, frame by frame: the island, the slot machine while it spins, popups as they open and
// pages as they change. Budgets: 2 ms at the 99th percentile on a screen, and no frame over 16 ms while a popup
// opens or a page changes.
#include <benchmark/benchmark.h>

#include "frame_times.h"
#include "playtest/driver.h"

namespace popcove {
namespace {

constexpr double kSettleSeconds = 1;

// Runs the lines, which must all pass, then frames for a while, and answers the worst frame among all of them.
double WorstWhile(playtest::Driver& driver, std::initializer_list<std::string_view> lines) {
  FrameTimes times(driver);
  for (std::string_view line : lines) {
    if (!driver.Run(line).Ok()) return -1;
  }
  driver.RunSeconds(kSettleSeconds);
  return times.Summary()["worst_ms"].AsNumber();
}

// The most of the named figures; a failed step counts as missing, which fails the whole.
Figures WithWorst(Figures figures) {
  double worst = 0;
  for (const auto& [name, value] : figures) {
    if (value.AsNumber() < 0) return {};
    worst = std::max(worst, value.AsNumber());
  }
  figures["worst_ms"] = worst;
  return figures;
}

// Answers the worst frame while the daily bonus, which greets a player who has come this far, opens.
double OnTheMap(playtest::Driver& driver) {
  driver.Run("skip-guides");
  driver.Run("set Other.maxLevel 20");
  driver.Run("set Other.openLevel 20");
  driver.Run("set User.items.Gold 5000");
  driver.Run("launch main");
  double dailyBonus = WorstWhile(driver, {"until popups [\"DailyBonusDialog\"]"});
  for (const char* line : {"tap Box2", "wait 1.5", "tap Claim", "until popups []", "wait 3"})
    if (!driver.Run(line).Ok()) return -1;
  return dailyBonus;
}

// False when the island page could not be reached.
bool OnTheIsland(playtest::Driver& driver) {
  if (OnTheMap(driver) < 0) return false;
  driver.Run("tap ButtonIsland");
  return driver.Run("until buttons \"Log\"").Ok();
}

void PopupsOpening(benchmark::State& state) {
  InOwnProcess(state, [] {
    playtest::Driver driver;
    Figures figures{{"DailyBonusDialog", OnTheMap(driver)}};
    for (auto [button, popup] : {std::pair{"19", "StartPanel"},
                                 {"ButtonPig", "PigBankDialog"},
                                 {"ButtonLuck", "TurntableDialog"},
                                 {"Setting", "SettingPanel"},
                                 {"ButtonFree", "FreeGoldDialog"},
                                 {"HeadInfo", "EquipChoose"},
                                 {"Gold", "ShopPanel"}}) {
      figures[popup] = WorstWhile(driver, {fmt::format("tap {}", button), fmt::format("until popups [\"{}\"]", popup)});
      driver.Run("back");
      driver.Run("until buttons \"Island\"");
    }
    driver.Run("tap 19");
    driver.Run("until buttons \"Play\"");
    driver.Run("tap Play");
    driver.Run("until settled true");
    figures["PausePanel"] = WorstWhile(driver, {"back"});
    return WithWorst(figures);
  });
}

void PagesChanging(benchmark::State& state) {
  InOwnProcess(state, [] {
    playtest::Driver driver;
    if (OnTheMap(driver) < 0) return Figures{};
    return WithWorst({
        {"map_to_shop", WorstWhile(driver, {"tap ButtonShop"})},
        {"shop_to_relics", WorstWhile(driver, {"tap ButtonAncien"})},
        {"relics_to_island", WorstWhile(driver, {"tap ButtonIsland", "until buttons \"Log\""})},
        {"island_to_map", WorstWhile(driver, {"tap ButtonHome"})},
        {"map_to_level", WorstWhile(driver, {"tap 19", "until buttons \"Play\"", "tap Play", "until settled true"})},
        {"level_to_map", WorstWhile(driver, {"back", "until buttons \"Home\"", "tap Home", "until buttons \"Quit\"",
                                             "tap Quit", "until scene \"main\""})},
    });
  });
}

// Idle, then building: the workers, the dust and the coins.
void IslandFrames(benchmark::State& state) {
  InOwnProcess(state, [] {
    playtest::Driver driver;
    if (!OnTheIsland(driver)) return Figures{};
    driver.RunSeconds(kSettleSeconds);
    FrameTimes times(driver);
    driver.RunSeconds(2);
    for (const char* line : {"tap p4/buildBtn", "until buttons \"Build\"", "tap Panel/Build", "until buttons \"Log\""})
      if (!driver.Run(line).Ok()) return Figures{};
    driver.RunSeconds(3);
    return times.Summary();
  });
}

// From the press of the button until the reels have stopped and the prize has been shown.
void SlotMachineSpinning(benchmark::State& state) {
  InOwnProcess(state, [] {
    playtest::Driver driver;
    if (!OnTheIsland(driver)) return Figures{};
    driver.Run("tap slotBtn");
    driver.Run("until buttons \"SPIN\"");
    driver.RunSeconds(kSettleSeconds);
    FrameTimes times(driver);
    if (!driver.Run("tap SPIN").Ok()) return Figures{};
    driver.RunSeconds(3);
    return times.Summary();
  });
}

BENCHMARK(PopupsOpening)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PagesChanging)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(IslandFrames)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SlotMachineSpinning)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace popcove
