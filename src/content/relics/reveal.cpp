// A relic piece or a photo, in the spotlight.
#include "content/relics/relic_look.h"
#include "content/rewards/reward_effects.h"
#include "engine/anim/animator.h"
#include "homeland/relics/reveal_popup.h"

namespace popcove::relic_look {
namespace {

constexpr Vec2 kSpotlight{0, 50};
// The relic tab of the bottom bar.
constexpr Vec2 kRelicTab{264, 70};
// Above the bottom bar and the popups, below the button that it points at.

struct Stage {
  kit::Piece<> root;
  kit::Piece<> holder;  // of the picture; it spins in and floats
  kit::Piece<Image> badge;
  kit::Piece<Button> button;
};

Stage BuildStage(Object& panel, std::string name, std::string title, std::string action) {
  auto root = kit::Group(panel, std::move(name));
  kit::Rays(root, "Rays", kSpotlight, 900, kit::kSunlight);
  kit::Glow(root, "Glow", kSpotlight, 640);
  auto holder = kit::Group(root, "Holder", kSpotlight);
  holder.Add<Animator>()
      .Default("enter", Clip()
                            .Scale("", {{0, 0.2f}, {0.6f, 1, Ease::OutBack}})
                            .Rotate("", {{0, -120}, {0.6f, 0, Ease::OutBack}})
                            .Then("float"))
      .State("float", Clip().MoveY("", Swing(0, 14, 2.6f)).Rotate("", Swing(0, 3, 2.6f)).Looping());
  Twinkle(root, kSpotlight, {560, 560}, 10);
  Confetti(root, kSpotlight, 0.2f);
  kit::Ribbon(root, "Ribbon", {0, 420}, 560, std::move(title), kit::kYellow);
  auto badge = kit::Badge(root, "New", kSpotlight + Vec2{170, 200}, "NEW", kit::kGreen, 96).Scale(1.6f).Rotated(-12);
  return {root, holder, badge, kit::Button(root, "Confirm", {0, -340}, kit::kGreen, std::move(action))};
}

void BuildReveal(Object& root) {
  auto& popup = root.Add<ShowGetItemChip>();
  auto panel = kit::Group(root, "Panel");

  const Stage piece = BuildStage(panel, "Chip", "Relic Piece!", "Collect");
  popup.chipObj = piece.root.Hidden();
  popup.chipImage = kit::Picture(piece.holder, "Picture", {}, "AncientPhoto/101").Scale(1.6f);
  popup.newChip = piece.badge;
  popup.openButton = piece.button;

  const Stage photo = BuildStage(panel, "Photo", "A Photo!", "OK");
  popup.photoObj = photo.root.Hidden();
  popup.photoImage = kit::Picture(photo.holder, "Picture", {}, "AncientPhoto/151", Vec2{480, 528});
  popup.newPhoto = photo.badge.At(kSpotlight + Vec2{200, 240});
  popup.okButton = photo.button;

  popup.chipPos = kit::Group(root, "ChipPos", kRelicTab).Anchor(kit::kBottom);
  // Photos are shown on the relic page, and go to its album button.
  popup.photoPos = kit::Group(root, "PhotoPos", {-70, -180}).Anchor(kit::kTopRight);
}

const TemplateEntry kReveal("Prefabs/ShowGetItemChip", BuildReveal);

}  // namespace
}  // namespace popcove::relic_look
