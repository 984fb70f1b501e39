/*
 * Fits backgrounds, camera and panels to the screen once, as each component is created or started,
 * so a later change of the screen's shape is not followed. Backgrounds scale by the shape against
 * 9:16, the camera by the world width it has to show. ResolutionAdjuster reads the main camera's
 * size in its Start, so that size must be set by then.
 */
#include "core/scenes/screen_fit.h"

#include "core/scenes/base_scene.h"
#include "data/records/db.h"
#include "engine/app/screen.h"
#include "engine/draw/camera.h"
#include "gameplay/aim/launcher_show.h"

namespace popcove {
namespace {

constexpr float kBaseScreenScale = 9.0f / 16;

// In world units.
constexpr float kMapWidth = 15.36f;
constexpr float kBoardWidth = 7.47f;
// On a screen wider than a phone's the board is fitted by its height instead.
constexpr float kWideBoardSize = 7.8f;
// Height over width in percent. 1080 by 1920 gives 177.8, rounded to 178, and so is not wide; 3:4
// gives 133 and is.
constexpr long kWidePercent = 177;

constexpr float kAboveBanner = 100;
constexpr float kWithoutBanner = 30;
constexpr float kInFrontOfLauncher = 20;

// 1080 by 2400 gives 0.5625 / 0.45 = 1.25, and a 3:4 screen gives 0.75.
float BackgroundScale() { return kBaseScreenScale / (Screen::Width() / Screen::Height()); }

// An orthographic size is half the height in view: at 9:16 the board needs 7.47 * 16 / 9 / 2 =
// 6.64.
float SizeShowing(float width) { return width / Screen::Width() * Screen::Height() / 2; }

bool IsWideScreen() { return std::lround(Screen::Height() / Screen::Width() * 100) <= kWidePercent; }

}  // namespace

void BGWidthMatchFull::OnCreate() {
  if (BackgroundScale() != 1) Self().LocalScale(BackgroundScale());
}

void BGWidthPadMatchFull::OnCreate() {
  if (BackgroundScale() < 1) Self().LocalScale(BackgroundScale());
}

float CameraSize::ForBoard() { return IsWideScreen() ? kWideBoardSize : SizeShowing(kBoardWidth); }

void CameraSize::OnCreate() {
  Camera& camera = Self().GetOrAdd<Camera>();
  if (BaseScene::IsScene(SceneTypes::main)) camera.OrthographicSize(SizeShowing(kMapWidth));
  if (BaseScene::IsScene(SceneTypes::game)) camera.OrthographicSize(ForBoard());
}

void BottomPanel::Start() {
  bool hasBanner = DB::User_->getItem(MyItemType::RemoveAd) <= 0;
  Self().AnchoredPosition({0, hasBanner ? kAboveBanner : kWithoutBanner});
  if (BaseScene::IsScene(SceneTypes::game) && ShotControll3D::instance) {
    Self().Depth(ShotControll3D::instance->Self().Depth() - kInFrontOfLauncher);
  }
}

// A known entry keeps its own object and name; only its placements are replaced.
void RatioPosScriptable::Save(const RatioPos& ratioPos) {
  auto entry = std::ranges::find_if(ratioList, [&](const RatioPos& known) {
    return known.targetObject == ratioPos.targetObject || known.name == ratioPos.name;
  });
  if (entry == ratioList.end()) return ratioList.push_back(ratioPos);
  entry->ratioList = ratioPos.ratioList;
}

// The pointer leads into the list, so a Save that adds an entry may invalidate it.
const RatioPos* RatioPosScriptable::Load(const Object& object) const {
  auto entry = std::ranges::find_if(ratioList, [&](const RatioPos& known) { return known.targetObject == &object; });
  return entry == ratioList.end() ? nullptr : &*entry;
}

void ResolutionAdjuster::Start() {
  if (!Camera::Main()) return;
  auto match = std::ranges::find(ratioList, Camera::Main()->OrthographicSize(), &RatioPosElement::cameraSize);
  if (match != ratioList.end()) Position(match->pos);
}

}  // namespace popcove
