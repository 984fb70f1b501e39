/*
 * Times frames of the real game and hands the figures to a benchmark. FrameTimes hooks itself into
 * the driver, so each frame that the driver runs adds one entry to a list, and Summary turns that
 * list into percentiles. InOwnProcess runs such a measurement in a forked child, which sends its
 * figures back as JSON through a pipe.
 */
#include "frame_times.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "engine/app/screen.h"

namespace popcove {

double CpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void InOwnProcess(benchmark::State& state, const std::function<Figures()>& measure) {
  for ([[maybe_unused]] auto iteration : state) {
    int ends[2];
    if (pipe(ends) != 0) return state.SkipWithError("no pipe");
    if (fork() == 0) {
      std::string report = Json(measure()).Dump();
      // _exit ends the child here, without running the exit handlers or flushing the buffers that
      // it copied from the parent.
      _exit(write(ends[1], report.data(), report.size()) < 0);
    }
    // While the parent held its own writing end open, a child that died silently would leave the
    // read below waiting forever.
    close(ends[1]);
    std::string report(4096, '\0');
    report.resize(std::max<ssize_t>(0, read(ends[0], report.data(), report.size())));
    close(ends[0]);
    wait(nullptr);
    std::optional<Json> figures = Json::Parse(report);
    if (!figures) return state.SkipWithError("the game did not finish");
    for (const auto& [name, value] : figures->AsMap()) state.counters[name] = value.AsNumber();
  }
}

FrameTimes::FrameTimes(playtest::Driver& driver, std::function<bool()> isTurn)
    : driver_(driver), isTurn_(std::move(isTurn)) {
  // What is on the screen already has had its glyphs made.
  list_.Build(Screen::Size());
  // The hook captures this, so the object must stay where it is until its destructor clears the
  // hook.
  driver.aroundFrame = [this](void (*frame)()) {
    double start = CpuMilliseconds();
    // Asked before the frame, which may end the turn.
    bool isTurn = isTurn_ && isTurn_();
    frame();
    list_.Build(Screen::Size());
    milliseconds_.push_back(CpuMilliseconds() - start);
    if (isTurn) worstOfTurns_ = std::max(worstOfTurns_, milliseconds_.back());
    mostDrawCalls_ = std::max(mostDrawCalls_, list_.Batches().size());
  };
}

Figures FrameTimes::Summary() {
  std::ranges::sort(milliseconds_);
  auto percentile = [this](std::size_t percent) {
    // Rounds down to a frame that was really measured: of 200 frames, the 99th percentile is index
    // 199 * 99 / 100 = 197. With no frames, at() throws.
    return milliseconds_.at((milliseconds_.size() - 1) * percent / 100);
  };
  Figures figures{{"frames", milliseconds_.size()},
                  {"median_ms", percentile(50)},
                  {"p99_ms", percentile(99)},
                  {"worst_ms", percentile(100)},
                  {"draw_calls", mostDrawCalls_}};
  if (isTurn_) figures["worst_turn_ms"] = worstOfTurns_;
  return figures;
}

}  // namespace popcove
