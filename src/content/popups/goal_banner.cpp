// The band that sweeps across the screen with a level's goal.
#include "content/kit/kit.h"
#include "engine/anim/clip_player.h"
#include "gameplay/level/level_data.h"
#include "ui/level/goal_picture.h"
#include "ui/level/pre_play_banner.h"

namespace popcove {
namespace {

// The last key falls exactly at the banner's show time, so a longer show time only lengthens the
// rest in the middle. The show time must stay above 0.3 + 0.22 = 0.52 seconds, or the exit would
// begin before the entrance ends.
Clip Sweep() {
  constexpr float kEnd = PrePlayBanner::kShowTime;
  constexpr float kLeave = kEnd - 0.22f;
  float away = Canvas::ScreenSize().x;
  return Clip()
      .MoveX("Banner", {{0, -away}, {0.3f, 0, Ease::OutBack}, {kLeave, 0}, {kEnd, away, Ease::InBack}})
      .Scale("Banner/Goal", {{0.15f, 0}, {0.45f, 1, Ease::OutBack}})
      .MoveY("Banner/Pip", {{0.25f, 0}, {0.42f, 36, Ease::OutQuad}, {0.6f, 0, Ease::InQuad}});
}

void BuildGoalBanner(Object& root) {
  auto& popup = root.Add<PrePlayBanner>();
  // Turned off because Sweep already brings the banner in.
  popup.isOpenAnimation = false;
  // The names "Banner", "Goal" and "Pip" are the paths Sweep animates, so they must change
  // together.
  auto banner = kit::Group(root, "Banner", {0, 60});
  kit::Rays(banner, "Rays", {0, 150}, 460, kit::kSunlight);
  kit::Picture(banner, "Pip", {-215, 85}, "pip/pose_cheer", 200).Pivot(kit::kBottom);
  auto panel = kit::Panel(banner, {680, 230});
  popup.content = kit::Heading(panel, "Content", {0, -6}, {580, 90}).FontSize(48);
  // The target is read while the banner is being built, so the level's data has to be in place
  // before then.
  kit::ItemSlot(banner, "Goal", {0, 140}, GoalPicture(LevelData::GetTarget()), {}, 170);
  root.Add<ClipPlayer>(Sweep());
}

const TemplateEntry kGoalBanner("Prefabs/PrePlayBanner", BuildGoalBanner);

}  // namespace
}  // namespace popcove
