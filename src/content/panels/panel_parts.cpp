/*
 * Puts together the larger pieces that several panels use, out of the kit's plain ones. Each
 * function adds children to the object it is given and returns the part a caller may want to
 * change later, such as the picture or the label. Motion comes from looping clips, the rig and a
 * particle emitter, so callers have nothing to update.
 */
#include "content/panels/panel_parts.h"

#include "data/records/db.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/rig.h"
#include "engine/particles/particle_system.h"
#include "ui/avatar/avatar.h"
#include "ui/panels/level_panel.h"
#include "ui/reward/my_item.h"

namespace popcove {

kit::TitledPiece LevelFrame(LevelPanel& popup, Vec2 size, std::string title) {
  auto panel = kit::Panel(popup.Self(), size, std::move(title));
  popup.levelText = panel.title;
  popup.bgImage = panel;
  // Takes the title's direct parent to be the ribbon, so it depends on how kit::Panel nests the
  // two.
  popup.bgTitle = panel.title.Self().Parent()->Get<Image>();
  // The three lists run in parallel: the plain look first, then the hard one.
  popup.bgSprites = {"kit/panel", "kit/panel_hard"};
  popup.bgTitleSprites = {"kit/ribbon", "kit/ribbon_hard"};
  popup.titleOutlineColors = {kit::kPink.outline, kit::kPurple.outline};
  return panel;
}

kit::Piece<> Mascot(Object& parent, Vec2 feet, Mood mood, float scale) {
  auto pip = kit::Group(parent, "Pip", feet).Scale(scale);
  kit::Picture(pip, "Shadow", {0, 2}, "kit/shadow");
  auto& rig = kit::Group(pip, "Figure").Add<Rig>("Rigs/Pip");
  // Avatar is asked only once there is a user, so the figure can be built before that. A costume
  // that the rig has no skin for leaves the figure as it was.
  std::string costume = DB::User_ ? std::to_string(Avatar::Shown(MyItemType::Cloth)) : "";
  if (rig.HasSkin(costume)) rig.Skin(costume);
  // Without a blend the chosen animation starts at once, and it has to be set before Loop.
  rig.CrossFade(0);
  rig.Loop(mood == Mood::Waving ? "greet" : mood == Mood::Cheering ? "win" : "sigh");
  return pip;
}

// Only the picture bobs and sways, while the light behind it keeps its place. With a side of 170
// the rays are 289 across and the sparkles appear 68 to 110 from the centre. The result is the
// picture, so a popup can change its sprite.
kit::Piece<Image> Showpiece(Object& parent, Vec2 position, std::string_view sprite, float side) {
  auto show = kit::Group(parent, "Showpiece", position);
  kit::Rays(show, "Rays", {}, side * 1.7f);
  kit::Glow(show, "Glow", {}, side * 1.5f, kWhite);
  auto picture = kit::Picture(show, "Icon", {}, sprite, side);
  picture.Add<ClipPlayer>(Clip().MoveY("", Swing(-4, 5, 2.4f)).Rotate("", Swing(-3, 3, 2.4f)).Looping());
  kit::Group(show, "Sparkles")
      .Add<ParticleSystem>(Emitter{.pictures = {"kit/sparkle"},
                                   .rate = 4,
                                   .loops = true,
                                   .life = 0.9f,
                                   .radius = {side * 0.4f, side * 0.65f},
                                   .size = {22, 40},
                                   .sizeOverLife = {0, 1, 0},
                                   .spin = {-60, 60}});
  return picture;
}

kit::Piece<Label> Amount(Object& parent, std::string name, Vec2 position, std::string text) {
  return kit::Title(parent, std::move(name), position, {170, 84}, std::move(text)).FontSize(68).Outline(kit::kGreen);
}

Object& Purse(Object& root) {
  auto purse = kit::Counter(root, "Purse", {12, 466}, "item/gold");
  purse.value.Add<ItemCountText>(MyItemType::Gold);
  return purse.Self();
}

kit::Piece<> Beckoning(Object& parent, Vec2 position, Vec2 size) {
  auto group = kit::Group(parent, "Beckon", position, size);
  group.Add<ClipPlayer>(Clip().Scale("", Swing(1, 1.045f, 1.3f)).Looping());
  return group;
}

void PopIn(Object& object, float delay) {
  // With a delay of 0.2 the growth starts at 0.2 s and ends at 0.5 s, after overshooting a little.
  object.Add<ClipPlayer>(Clip().Scale("", {{delay, 0}, {delay + 0.3f, 1, Ease::OutBack}}));
}

}  // namespace popcove
