/*
 * Assembles the heroine and her launcher from rigs and hands them over as a ShotControll3D.
 * BuildFigures makes what a level and a costume model share. A level then adds shadows and
 * MachinePose, which reads the aim line and the third slot in its updates and sets the launcher's
 * pose from them. A model gets a burst of sparks instead, and no MachinePose, so it needs neither
 * a board nor an aim line.
 */
#include "content/level/launcher_figures.h"

#include "content/kit/palette.h"
#include "content/level/board_pieces.h"
#include "content/level/draw_orders.h"
#include "engine/anim/rig.h"
#include "engine/draw/canvas.h"
#include "engine/particles/particle_system.h"
#include "gameplay/aim/aim_line.h"
#include "gameplay/aim/launcher_show.h"
#include "gameplay/board/board.h"
#include "gameplay/grid/square.h"

namespace popcove {
namespace {

// In the rig's units, from the ground to the point the muzzle turns about. The ground below is
// derived from it, so that this point falls on the launcher's slot. At 100 units to a world unit,
// the ground would be at -3.6 - 1.57 = -5.17.
constexpr float kMuzzleHeight = 157;
constexpr Vec2 kMachineGround = kLauncherPosition - Vec2{0, kMuzzleHeight / kUnitsPerWorldUnit};
constexpr Vec2 kHeroineGround{-2.3f, -5.1f};
// The aim and the spare cradle are held on a track of their own, so that they can last while a
// shot or an exchange plays.
constexpr int kPoseTrack = 1;

// The launcher is two rigs that move as one, with the bubbles between them. Each gives the parts of its own side a
// picture. The skins are the launchers' item ids.
RigDesign Machine(bool front) {
  // The base, muzzle, ring and flash have pictures in the back rig, and the cradles in the front
  // one. Both rigs still have the same parts and animations, so that a squash of the root moves
  // them alike.
  auto behind = [front](const char* picture) { return front ? "" : picture; };
  const char* cradle = front ? "launcher/cradle_{skin}" : "";
  RigDesign design;
  for (const char* id : {"301", "302", "303", "304"}) design.Skin(id, id);
  // The muzzle and the flash hang on the swivel and turn with the aim. The ring sits at the same
  // height but on the root, so it stays still. The spare cradle is the first one mirrored to the
  // other side, and it is inactive until the "spare" pose switches it on.
  return design.Part("root")
      .Part("base", behind("launcher/base_{skin}"), {.parent = "root", .at = {0, 65}})
      .Part("swivel", "", {.parent = "root", .at = {0, kMuzzleHeight}})
      .Part("muzzle", behind("launcher/muzzle_{skin}"), {.parent = "swivel"})
      .Part("ring", behind("launcher/ring_{skin}"), {.parent = "root", .at = {0, kMuzzleHeight}})
      .Part("flash", behind("fx/flash"), {.parent = "swivel", .at = {0, 70}, .tint = kit::kSunlight.WithAlpha(0)})
      .Part("cradle", cradle, {.parent = "root", .at = {90, 87}})
      .Part("spareCradle", cradle, {.parent = "root", .at = {-90, 87}, .scale = {-1, 1}, .active = false})
      .Animation("appear",
                 Clip().Squash(
                     "root",
                     {{0, {0.2f, 0}}, {0.18f, {0.92f, 1.14f}, Ease::OutQuad}, {0.3f, {1.06f, 0.94f}}, {0.42f, {1, 1}}}))
      .Animation("shot", Clip()
                             .MoveY("muzzle", {{0, 0}, {0.05f, -16, Ease::OutQuad}, {0.3f, 0, Ease::OutBack}})
                             .Squash("root", {{0, {1, 1}}, {0.06f, {1.05f, 0.94f}}, {0.3f, {1, 1}, Ease::OutBack}})
                             .Alpha("flash", {{0, 1}, {0.22f, 0}})
                             .Scale("flash", {{0, 0.4f}, {0.22f, 1, Ease::OutQuad}}))
      .Animation("exchange", Clip()
                                 .Scale("ring", {{0, 1}, {0.1f, 1.14f}, {0.3f, 1, Ease::OutBack}})
                                 .Rotate("cradle", {{0, 0}, {0.08f, 18}, {0.3f, 0, Ease::OutBack}}))
      .Animation("close", Clip().Squash("root", {{0, {1, 1}}, {0.15f, {0.94f, 1.12f}}, {0.45f, {0, 0}, Ease::InQuad}}))
      // Poses, picked by a fraction of their length.
      .Animation("aim", Clip().Rotate("swivel", {{0, -90}, {1, 90, Ease::Linear}}))
      .Animation("spare", Clip().Active("spareCradle", {{0, true}}).Scale("spareCradle", {{0, 0}, {1, 1}}))
      .StartWith("appear");
}

const RigEntry kMachine("Rigs/Launcher", Machine(false));
const RigEntry kMachineFront("Rigs/LauncherFront", Machine(true));
const RigEntry kShadow("Rigs/GroundShadow", RigDesign()
                                                .Part("shadow", "board/shadow")
                                                .Animation("appear", Clip().Alpha("shadow", {{0, 0}, {0.25f, 1}}))
                                                .StartWith("appear"));

// Turns the muzzle after the aim, and holds out the second cradle while a third bubble waits.
class MachinePose final : public Component {
 public:
  // Takes both rigs from `show` at once, so they must be set before this component is added.
  explicit MachinePose(const ShotControll3D& show) : machine_(show.machine), front_(show.machineFront) {}

 private:
  // Angles are in degrees from the right, counter-clockwise, so 90 points straight up.
  static constexpr float kUp = 90;
  // Shares of the remaining gap closed in one update. Following halves it each time, while the
  // return leaves over half of it after ten updates, so the muzzle sinks back gently.
  static constexpr float kFollowRate = 0.5f;
  static constexpr float kReturnRate = 0.06f;
  static constexpr float kCradleRate = 0.25f;

  void Update() override {
    // A zero vector means that nobody is aiming, and the muzzle then goes back to upright.
    Vec2 aim = DrawLine::Instance->lastTouchDir;
    angle_ =
        aim == Vec2{} ? Lerp(angle_, kUp, kReturnRate) : Lerp(angle_, (aim - kLauncherPosition).Angle(), kFollowRate);
    // Turns 0 to 180 degrees into the pose's 0 to 1. Upright gives 0.5 and no rotation. An aim of
    // 45 gives 0.25, a turn of -45, to the right. The clamp holds the muzzle level when the aim
    // drops below the horizon on the right.
    machine_->Freeze("aim", Clamp01(angle_ / (2 * kUp)), kPoseTrack);
    spare_ = Lerp(spare_, mainscript::Instance->boxFirst->Busy() ? 1.0f : 0.0f, kCradleRate);
    // Goes to the front rig, where the cradles have their pictures, as the aim goes to the back
    // one for the muzzle.
    front_->Freeze("spare", spare_, kPoseTrack);
  }

  Ref<Rig> machine_;
  Ref<Rig> front_;
  float angle_ = kUp;
  float spare_ = 0;
};

Rig& AddRig(Object& holder, const char* design, int order) {
  Rig& rig = holder.AddChild("Rig").Add<Rig>(design);
  rig.Order(order);
  return rig;
}

Object& AddShadow(Object& parent, std::string name, Vec2 position, float scale) {
  Object& shadow = parent.AddChild(std::move(name), position);
  shadow.LocalScale(scale);
  AddRig(shadow, "Rigs/GroundShadow", kGroundShadowOrder);
  // Starts inactive with its rig already in place, so activating the object is enough to show the
  // shadow.
  shadow.Active(false);
  return shadow;
}

ShotControll3D& BuildFigures(Object& root, Vec2 heroineGround, Vec2 machineGround) {
  auto& show = root.Add<ShotControll3D>();
  show.heroineShadow = AddShadow(root, "HeroineShadow", heroineGround, 1.1f);
  show.heroine = AddRig(root.AddChild("Heroine", heroineGround), "Rigs/Pip", kHeroineOrder);
  Object& holder = root.AddChild("Machine", machineGround);
  show.machine = AddRig(holder, "Rigs/Launcher", kMachineOrder);
  show.machineFront = AddRig(holder, "Rigs/LauncherFront", kCradleOrder);
  // Both halves of the launcher stand in this one holder, so they appear and vanish together.
  holder.Active(false);
  return show;
}

}  // namespace

ShotControll3D& BuildLevelLauncher(Object& scene) {
  Object& root = scene.AddChild("Bubble_game_launcher_3D");
  ShotControll3D& show = BuildFigures(root, kHeroineGround, kMachineGround);
  show.barrelShadow = AddShadow(root, "BarrelShadow", kMachineGround + Vec2{0, 0.04f}, 1.6f);
  // A child of the barrel's shadow, so it needs that one first and takes on its scale of 1.6: the
  // offset becomes 0.88 and the size 0.64. It is seen only while its parent is active too.
  show.boxShadow = AddShadow(*show.barrelShadow, "BoxShadow", {0.55f, 0}, 0.4f);
  root.Add<MachinePose>(show);
  return show;
}

ShotControll3D& BuildLauncherModel(Object& parent, std::string name, Vec2 ground) {
  Object& root = parent.AddChild(std::move(name), ground);
  root.Active(false);
  // Both figures stand on the same spot, since a model shows one or the other.
  ShotControll3D& show = BuildFigures(root, {}, {});
  show.isGamePlay = false;

  // Within a canvas one unit is one rig unit, and in the world it has to be scaled down. The
  // sparks thus start 110 rig units above the ground, about halfway up a figure, in both cases.
  float unit = parent.GetInParents<Canvas>() ? 1 : 1 / kUnitsPerWorldUnit;
  show.eff = root.AddChild("ChangeEffect", {0, 110 * unit});
  show.eff
      ->Add<ParticleSystem>(Emitter{.pictures = {"fx/spark", "fx/star"},
                                    .burst = 22,
                                    .life = {0.5f, 0.8f},
                                    .radius = {30, 80},
                                    .speed = {120, 320},
                                    .drag = 3,
                                    .size = {22, 44},
                                    .sizeOverLife = {0.4f, 1, 0},
                                    .spin = {-200, 200},
                                    .colors = {kWhite, kit::kSunlight}})
      .Order(kBurstOrder);
  return show;
}

}  // namespace popcove
