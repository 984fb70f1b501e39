// The popup of costumes and launchers.
#include "content/avatar/wardrobe.h"

#include "content/avatar/portrait.h"
#include "content/kit/kit.h"
#include "content/level/launcher_figures.h"
#include "engine/draw/sprite_renderer.h"
#include "gameplay/aim/launcher_show.h"
#include "ui/avatar/equip_choose.h"

namespace popcove {
namespace {

constexpr int kModelOrder = 40;
constexpr Vec2 kModelGround{0, -20};
constexpr float kModelScale = 1.3f;
constexpr float kCellHeight = 170;
// The middle of the launcher's ring and of its face, and places between the launcher and its cradles and above both.
constexpr float kRingHeight = 157;
// Lower than kFaceOrder, so the star is drawn over the loaded bubble.
constexpr int kLoadedOrder = -20;
constexpr float kFaceHeight = 58;
constexpr float kStarScale = 0.4f;
constexpr int kFaceOrder = 10;

// The builder may run long after this call has returned, so it keeps copies of the width and the
// icon's side, not references.
Template Cell(std::string name, float width, float iconSide) {
  return Template(std::move(name), [=](Object& root) {
    root.Size({width, kCellHeight});
    auto plain = kit::Card(root, "Plain", {}, root.Size());
    auto chosen = kit::Card(root, "Chosen", {}, root.Size(), kit::kYellow);
    kit::Picture(root, "icon", {0, 8}, "EquipIcon/201", iconSide);
    kit::Picture(root, "lock", {-28, 34}, "item/lock", 58).Anchor(kit::kBottomRight);
    // The tick takes the lock's corner, only 2 lower, so the two would overlap if both were shown.
    InUseMark(root, {-28, 32});
    kit::MakeTouchable(root);
    // The chosen card goes first and the plain one second. Both were added before the icon, so
    // whichever shows stays behind it.
    root.Add<Toggle>().Looks(&chosen.Self(), &plain.Self());
  });
}

EquipChooseScroll& BuildList(Object& panel) {
  // The viewport inside is 640 by 200 at a scale of 0.88, about 563 by 176, and so just fits this
  // shelf of 570 by 180. Change the three together.
  auto well = kit::Inset(panel, "Shelf", {0, -398}, {570, 180});
  // Smaller than life, so that the edge of a third launcher invites a swipe.
  auto& list = kit::Viewport(well, "List", {0, -2}, {640, 200}).Scale(0.88f).Add<EquipChooseScroll>();
  list.horizontal = true;
  list.spacing = 14;
  // The cell widths come from EquipChooseScroll itself, so the cells and the list that holds them
  // agree on one number.
  list.clothCell = Cell("ClothCell", EquipChooseScroll::kClothCellSize, 130);
  list.launcherCell = Cell("LauncherCell", EquipChooseScroll::kLauncherCellSize, 146);
  list.tgg = list.Self().Add<ToggleGroup>();
  return list;
}

void BuildWardrobe(Object& root) {
  auto& popup = root.Add<EquipChoose>();
  auto panel = kit::Panel(root, {660, 1120}, "Wardrobe");
  popup.closeBtn = kit::CloseButton(panel);

  auto portrait = Portrait(panel, {-224, 410}, 124);
  portrait->isShowHeadChoose = true;
  portrait->redCheckTypes = {HeadInfo::RedCheckType::Head};
  NamePlate plate = BuildNamePlate(panel, {66, 408}, 430);
  popup.userName = plate.name;
  popup.nameBtn = plate.edit;

  auto stage = kit::Picture(panel, "Stage", {0, 130}, "avatar/stage");
  kit::Rays(stage, "Rays", {0, 20}, 380).Alpha(0.6f);
  auto equip = kit::Button(stage, "Equip", {200, -160}, kit::kGreen, "Equip", {152, 74});
  // Starts out hidden. The popup gets the label as well as the button, so it can change the
  // wording too.
  popup.buyBtn = equip.Hidden();
  popup.buyTxt = equip.label;
  popup.equipName = kit::Heading(panel, "EquipName", {0, -112}, {540, 52}).FontSize(42);
  popup.desc = kit::Body(panel, "Desc", {0, -172}, {550, 70}).FontSize(28);

  popup.clothTg = kit::Tab(panel, "ClothTab", {-136, -258}, "Costumes", {260, 80});
  popup.launcherTg = kit::Tab(panel, "LauncherTab", {136, -258}, "Launchers", {260, 80});
  popup.scroll = BuildList(panel);
}

const TemplateEntry kWardrobe("Prefabs/EquipChoose", BuildWardrobe);

}  // namespace

ShotControll3D& BuildWardrobeModel(Object& canvas) {
  auto above = kit::Cover(canvas, "AbovePopups");
  above.Add<Canvas>(SortingLayer::UI, kModelOrder);
  ShotControll3D& model = BuildLauncherModel(above, "Bubble_game_launcher_3D", kModelGround);
  // What hangs below the model inherits this scale: the star's 0.4 comes out as 0.4 * 1.3 = 0.52,
  // before any scale of Machine's own.
  model.Self().LocalScale(kModelScale);
  // A launcher on show is loaded, as it would be in a level, and wears a star where a level counts the moves.
  Object& machine = *model.Self().FindChild("Machine");
  // BuildLauncherModel has to supply a child named "Machine". Both sprites hang from it, so they
  // follow the launcher when it moves.
  Object& loaded = machine.AddChild("Loaded", {0, kRingHeight});
  loaded.LocalScale(kUnitsPerWorldUnit);
  loaded.Add<SpriteRenderer>("bubble/plain_blue", kLoadedOrder);
  Object& star = machine.AddChild("Star", {0, kFaceHeight});
  star.LocalScale(kUnitsPerWorldUnit * kStarScale);
  star.Add<SpriteRenderer>("item/star", kFaceOrder);
  return model;
}

}  // namespace popcove
