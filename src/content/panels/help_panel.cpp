// Help items appear over the board, which stays undimmed so that the player sees where they go.
#include "content/panels/panel_parts.h"
#include "engine/anim/clip_player.h"
#include "engine/particles/particle_system.h"
#include "ui/panels/show_help_panel.h"

namespace popcove {
namespace {

void BuildHelpItem(Object& item) {
  // Sits on the item itself and not on one of the three parts that the clip scales. In world
  // space, sparkles already out stay where they are when the item moves and so form a trail.
  item.Add<ParticleSystem>(Emitter{.pictures = {"kit/sparkle"},
                                   .burst = 14,
                                   .rate = 30,
                                   .radius = {30, 70},
                                   .speed = {80, 320},
                                   .drag = 3,
                                   .size = {24, 52},
                                   .sizeOverLife = {1, 0},
                                   .colors = {kWhite, kit::kSunlight},
                                   .worldSpace = true});
  kit::Rays(item, "Rays", {}, 420, kit::kSunlight);
  kit::Glow(item, "Glow", {}, 320);
  kit::Picture(item, "Icon", {}, "HelpItemIcon/Bomb").Scale(1.5f);
  Clip appear;
  // One clip holds a track for each part, so all three spring up together in 0.3 s. The names must
  // match the children above.
  for (const char* part : {"Rays", "Glow", "Icon"}) appear.Scale(part, {{0, 0}, {0.3f, 1, Ease::OutBack}});
  item.Add<ClipPlayer>(appear);
}

void BuildHelpPanel(Object& root) {
  auto& popup = root.Add<ShowHelpPanel>();
  popup.addPopMask = false;
  popup.isOpenAnimation = false;
  popup.helpItemPre = Template("HelpItem", BuildHelpItem);
  // Takes the touches across the screen, so the board cannot be played through the open panel.
  kit::Cover(root, "Shield").Add<HitArea>();
}

const TemplateEntry kHelpPanel("Prefabs/ShowHelpPanel", BuildHelpPanel);

}  // namespace
}  // namespace popcove
