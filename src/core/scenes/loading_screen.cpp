#include "core/scenes/loading_screen.h"

#include "core/scenes/global_master.h"
#include "core/types/scene_types.h"
#include "engine/draw/image.h"
#include "engine/scene/scenes.h"

namespace popcove {
namespace {

constexpr char kLoadedEvent[] = "Start_Begin_Game";
constexpr double kTitleTime = 1;
constexpr float kCreepPerFrame = 0.01f;

}  // namespace

void MainLoadAndStart::Start() {
  GlobalMaster::LogTimeEvent(kLoadedEvent);
  StartRoutine(LoadMainScene());
}

Routine MainLoadAndStart::LoadMainScene() {
  co_await Seconds(kTitleTime);
  std::shared_ptr<SceneLoad> load = Scenes::LoadHeldBack(NameOf(SceneTypes::main));
  while (progressValue < SceneLoad::kReadyProgress) {
    Show(load->Progress());
    co_await NextFrame();
  }
  // A load that is held back reports no more progress, so the bar goes the rest of the way by itself.
  while (progressValue < 1) {
    Show(progressValue + kCreepPerFrame);
    co_await EndOfFrame();
  }
  GlobalMaster::LogEventTrack(kLoadedEvent, {{"IsNew", GlobalMaster::IsNew()}});
  load->AllowActivation();
}

void MainLoadAndStart::Show(float progress) {
  progressValue = progress;
  loadProgress->FillAmount(progress);
}

}  // namespace popcove
