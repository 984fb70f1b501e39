/*
 * Runs the frames of the game in a fixed order and carries pauses, focus changes and the end to
 * the world. Input is taken up before the fixed steps and updates that may read it, and
 * destruction waits until the late updates are over. The first failure is kept in failure_, which
 * cuts later frames short and changes the shutdown.
 */
#include "engine/app/app.h"

#include "engine/app/input.h"
#include "engine/app/service.h"
#include "engine/app/time.h"
#include "engine/draw/picture_load.h"
#include "engine/physics/physics.h"
#include "engine/save/prefs.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/widgets/pointer.h"

namespace popcove {

void App::Frame() {
  World& world = World::Get();
  ++Time::frames_;
  Service::PollAll();
  Scenes::Advance();
  if (failure_) return;
  PictureLoad::Advance();

  Input::BeginFrame();
  Pointer::Dispatch();

  while (Time::IsStepDue()) RunFixedStep();

  world.RunStarts();
  world.RunUpdates();
  Routines::Resume(Wait::Phase::Frame);
  Tweens::Advance();

  // What this frame has made is set up before it is first drawn.
  world.RunStarts();
  world.RunLateUpdates();
  Routines::Resume(Wait::Phase::EndOfFrame);

  world.RunDestruction();
  Prefs::SaveFrame();
}

void App::RunFixedStep() {
  ++Time::steps_;
  World::Get().RunFixedUpdates();
  Physics::Step();
  Routines::Resume(Wait::Phase::FixedStep);
}

void App::Paused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  World::Get().NotifyPause(paused);
  Service::NotifyPause(paused);
  if (paused) Prefs::SaveNow();
}

void App::Focused(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  World::Get().NotifyFocus(focused);
}

void App::Fail(std::string reason) {
  if (!failure_) failure_ = std::move(reason);
  Quit();
}

void App::Shutdown() {
  // After a failure the components are not told of the quit, but the unloading, the notice to the
  // services and the save still happen.
  if (!failure_) World::Get().NotifyQuit();
  World::Get().UnloadEverything();
  Service::NotifyQuit();
  Prefs::SaveNow();
}

}  // namespace popcove
