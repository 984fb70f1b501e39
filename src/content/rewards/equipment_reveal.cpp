// A new costume or launcher, in the spotlight.
#include "content/kit/kit.h"
#include "content/rewards/reward_effects.h"
#include "engine/anim/animator.h"
#include "engine/anim/rig.h"
#include "ui/reward/show_get_item_equip.h"

namespace popcove {
namespace {

// The middle of the main screen's model.
constexpr Vec2 kSpotlight{0, 125};

// The stage rig is added before the picture and so shines behind it; both share kSpotlight as
// their middle. The popup keeps the parts that it has to drive or fill in.
void BuildReveal(Object& root) {
  auto& popup = root.Add<ShowGetItemEquip>();
  kit::Dim(root, "Shade", 0.5f);
  auto panel = kit::Group(root, "Panel");
  popup.anim = kit::Group(panel, "Stage", kSpotlight).Add<Rig>("Rigs/EquipStage");
  popup.picture = kit::Picture(panel, "Picture", kSpotlight, "ItemIcon/Cloth201", 400);
  // The picture grows in 0.6 s, a little past full size and back. "float" then begins at offset 0
  // and height 1, just where "enter" ends, so the change doesn't show.
  popup.picture->Self()
      .Add<Animator>()
      .Default("enter", Clip().Scale("", {{0, 0.2f}, {0.6f, 1, Ease::OutBack}}).Then("float"))
      .State("float", Clip().MoveY("", Swing(0, 16, 2.2f)).ScaleY("", Swing(1, 1.03f, 2.2f)).Looping());
  Twinkle(panel, kSpotlight, {560, 560}, 12);
  Confetti(panel, kSpotlight, 0.2f);
  // The ribbon is built with a blank, and its title is handed to the popup.
  popup.title = kit::Ribbon(panel, "Ribbon", {0, 440}, 580, " ", kit::kYellow).title;
  popup.nameText = kit::Title(panel, "Name", {0, -150}, {620, 80}).FontSize(56);
  popup.closeButton = kit::Button(panel, "Close", {0, -320}, kit::kGreen, "Great!");
}

const TemplateEntry kReveal("Prefabs/ShowGetItemEquip", BuildReveal);

}  // namespace
}  // namespace popcove
