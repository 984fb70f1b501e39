// The lucky wheel's popup.
#include "content/kit/kit.h"
#include "core/util/circle_object.h"
#include "engine/anim/clip_player.h"
#include "meta/wheel/turntable.h"
#include "meta/wheel/turntable_dialog.h"

namespace popcove {
namespace {

constexpr float kSectorRadius = 160;
// Sets the first sector where the wheel's stops for it fall, so that each stops under the pointer.
constexpr float kFirstSectorTurn = 50.75f;
// The disc is 540 wide, so its edge is at 270 and the bulbs stand 16 inside it.
constexpr float kLightRadius = 254;

void BuildSector(Object& root) {
  auto& sector = root.Add<TurntableItem>();
  sector.itemIconPath = "RewardBoxIcon/";  // for a sector of several rewards
  sector.icon = kit::Picture(root, "icon", {0, 12}, "ItemIcon/Gold", 86);
  sector.value = kit::Number(root, "value", {0, -50}, {110, 40}).FontSize(34);
}

// The bulb itself, and over it the glow that blinks.
void BuildLight(Object& root) {
  root.Size({30, 30});
  root.Add<Image>(Sprite("wheel/bulb"));
  kit::Picture(root, "Lit", {}, "wheel/bulb_lit", 40);
}

void BuildWheel(Object& root) {
  auto& popup = root.Add<TurntableDialog>();
  auto panel = kit::Panel(root, {660, 920}, "Lucky Wheel", kit::kPurple);
  popup.closeBtn = kit::CloseButton(panel);
  kit::Rays(panel, "Rays", {0, 66}, 340, kit::kSunlight);

  auto wheelRoot = kit::Group(panel, "Wheel", {0, 66});
  auto& wheel = wheelRoot.Add<Turntable>();
  // Disc and sectors hang from this node and turn with it. The lights, hub and pointer are added
  // to the wheel's root instead, so they stand still while it spins.
  auto node = kit::Group(wheelRoot, "node");
  // Turned by 50.75 - 45 = 5.75 degrees so that the painted sectors stay lined up with the
  // rewards; both angles come from kFirstSectorTurn and shift together.
  kit::Picture(node, "Disc", {}, "wheel/disc", 540).Self().LocalRotation(kFirstSectorTurn - 45);
  auto& circle = kit::Group(node, "Sectors").Add<CircleObject>();
  // 405 degrees over 9 is 45 each, an eighth of a turn and the same 45 taken off for the disc.
  // Change count and angle together.
  circle._objCount = 9;
  circle._angle = 405;
  circle._radius = kSectorRadius;
  circle._fixAngle = kFirstSectorTurn;
  // Leaves the making of the sectors to the popup, which holds the circle as itemCreate.
  circle.isStartCreate = false;
  circle.cell = Template("Sector", BuildSector);
  popup.itemCreate = circle;
  wheel.node = node;
  wheel.nodeLight = kit::Group(wheelRoot, "Lights");
  wheel.baseLights = Template("Light", BuildLight);
  wheel.baseLightPosition = {0, kLightRadius};
  popup.turntable = wheel;
  kit::Picture(wheelRoot, "Hub", {}, "wheel/hub", 110);
  kit::Picture(wheelRoot, "Pointer", {0, 262}, "wheel/pointer", 104)
      .Add<ClipPlayer>(Clip().Rotate("", Swing(-4, 4, 0.6f)).Looping());

  // Both buttons and the text below share one place, so one of the three should show at a time.
  // Just the text starts hidden.
  popup.ordinaryBtn = kit::Button(panel, "Free", {0, -318}, kit::kGreen, "Spin");
  popup.adBtn = kit::IconButton(panel, "Ad", {0, -318}, kit::kYellow, "icon/video", "Spin");
  popup.descTex =
      kit::Body(panel, "Desc", {0, -318}, {520, 90}, "No spins left today. Come back tomorrow!").FontSize(30).Hidden();
}

const TemplateEntry kWheel("Prefabs/TurntableDialog", BuildWheel);

}  // namespace
}  // namespace popcove
