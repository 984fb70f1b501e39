// The desktop shell around one kit button in the middle of the screen, which turns the background from blue to red.
#include "content/kit/kit.h"
#include "engine/base/log.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "platform/shell/desktop.h"

namespace popcove {
namespace {

struct Farewell : Component {
  void OnApplicationQuit() override { Log::Info("orderly end"); }
};

void BuildProbe(Object& scene) {
  scene.AddChild("Camera").Add<Camera>().Background(Color::Hex(0x0000ff));
  Object& canvas = scene.AddChild("Canvas");
  canvas.Add<Canvas>();
  canvas.Add<Farewell>();
  auto button = kit::Button(canvas, "Paint", {}, kit::kGreen, "Paint");
  button->onClick.Add([] { Camera::Main()->Background(Color::Hex(0xff0000)); });
}
const SceneEntry kProbe("probe", 100, BuildProbe);

}  // namespace
}  // namespace popcove

int main(int argc, char** argv) { return popcove::platform::RunOnDesktop(argc, argv, "probe"); }
