// A busy frame up to where the driver takes over: the game's steps and the draw list. The budget is 1 ms and 30 calls.
#include <benchmark/benchmark.h>

#include "engine/app/app.h"
#include "engine/app/screen.h"
#include "engine/app/time.h"
#include "engine/draw/canvas.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/ports/port.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "platform/files/resource_folders.h"
#include "platform/services/headless_services.h"
#include "platform/video/headless_screen.h"

namespace popcove {
namespace {

constexpr int kSprites = 1000;
constexpr int kTweens = 200;
constexpr int kLabels = 50;

// From two atlases, in mixed orders, and all in view.
void AddSprites() {
  constexpr int kColumns = 25;
  const Sprite pictures[] = {Sprite("kit/knob"), Sprite("board/white")};
  Object& board = Object::Create("Board");
  for (int i = 0; i < kSprites; ++i) {
    Vec2 position = Vec2{i % kColumns - 12, i / kColumns - 20} * 0.28f;
    Object& sprite = board.AddChild("Sprite", position);
    sprite.Add<SpriteRenderer>(pictures[i % 2], i % 4);
    if (i % (kSprites / kTweens) == 0) Tweens::Move(sprite, position * 0.5f, 1).Loops(-1, Loop::Yoyo);
  }
}

// Each on a sliced plate. Answers the last.
Label& AddLabels() {
  Object& canvas = Object::Create("Canvas").Add<Canvas>().Self();
  Label* label = nullptr;
  for (int i = 0; i < kLabels; ++i) {
    Object& plate = canvas.AddChild("Plate", {i % 5 * 140 - 280, i / 5 * 120 - 540}, {130, 60});
    plate.Add<Image>("kit/pill");
    label = &plate.AddChild("Text", {}, {130, 60}).Add<Label>(fmt::format("Level {}", 100 + i), 24);
    label->Outline(kBlack, 3);
    label->Shadow(kBlack, {0, -2});
  }
  return *label;
}

void BusyFrame(benchmark::State& state) {
  platform::ResourceFolders resources;
  Plug<ResourceFiles>(&resources);
  platform::HeadlessServices services;
  platform::HeadlessScreen screen;
  AddSprites();
  Label& score = AddLabels();

  DrawList list;
  list.Build(Screen::Size());
  for (auto _ : state) {
    score.Text(std::to_string(Time::FrameCount()));
    App::Frame();
    list.Build(Screen::Size());
  }
  state.counters["draw_calls"] = static_cast<double>(list.Batches().size());
  World::Get().UnloadEverything();
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace popcove
