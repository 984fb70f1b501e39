// Collision on a board of the game's proportions. The argument is the number of bubbles.
#include <benchmark/benchmark.h>

#include <array>

#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace popcove {
namespace {

constexpr int kColumns = 11;
constexpr int kBubbleLayer = 9;
constexpr LayerMask kBubbles = LayerMask::Of(kBubbleLayer);

struct Board {
  explicit Board(std::int64_t bubbles) {
    for (int i = 0; i < bubbles; ++i) {
      int row = i / kColumns;
      // Odd rows are shifted by half a bubble. Bubble 12 is in row 1, column 1, at x = -3.35 +
      // 0.67 * 1.5 = -2.345 and y = 0.58.
      places.emplace_back(-3.35f + 0.67f * (i % kColumns + 0.5f * (row % 2)), 0.58f * row);
      Object& bubble = root.AddChild("bubble", places.back());
      bubble.Layer(kBubbleLayer);
      bubble.Add<BoxCollider>(Vec2{0.7f, 0.7f});
    }
  }
  // Clears the bubbles away, so that the run with the next argument does not also collide with
  // this one's.
  ~Board() { World::Get().UnloadScene(); }

  // Initialised before the constructor's body runs, which adds the bubbles to it.
  Object& root = Object::Create("board");
  std::vector<Vec2> places;
};

void NeighbourQuery(benchmark::State& state) {
  Board board(state.range());
  std::array<Collider*, 16> buffer;
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Physics::OverlapCircle(board.places[next], 0.5f, kBubbles, buffer));
    // Moves on to the next bubble each time and wraps at the end, so edges and corners are queried
    // as well as the crowded middle.
    next = (next + 1) % board.places.size();
  }
}
BENCHMARK(NeighbourQuery)->Arg(75)->Arg(750);

void AimCast(benchmark::State& state) {
  Board board(state.range());
  std::array<CastHit, 64> buffer;
  for (auto _ : state) benchmark::DoNotOptimize(Physics::LineCast({0, -3.6f}, {12, 24}, kBubbles, buffer));
}
BENCHMARK(AimCast)->Arg(75)->Arg(750);

void QueryAfterTheBoardMoved(benchmark::State& state) {
  Board board(state.range());
  int frame = 0;
  for (auto _ : state) {
    // Every iteration shifts the root, and all bubbles with it, before the query. The offset runs
    // from 0 down to -4.95 and then starts again.
    board.root.LocalPosition({0, -0.05f * (++frame % 100)});
    benchmark::DoNotOptimize(Physics::OverlapCircle({0, 1}, 0.5f, kBubbles));
  }
}
BENCHMARK(QueryAfterTheBoardMoved)->Arg(750);

}  // namespace
}  // namespace popcove
