// The bar of page buttons. Guides find the buttons by their names.
#include "map/main_screen/bottom_bar.h"

#include "content/kit/kit.h"
#include "engine/anim/animator.h"

namespace popcove {
namespace {

// The width is also the distance between buttons, and the height is that of the bar.
constexpr Vec2 kButtonSize{176, 120};
constexpr float kIconSide = 82;
constexpr Color kLockedShade = Color::Hex(0x2a3a66);

// From one look to the other: 0 is at rest, 1 is selected.
Clip Selection(float from, float to, float seconds, Ease ease) {
  // Finds a property's value at both ends of the change. For the icon's height, 0 to 26, showing
  // runs from 0 to 26 and hiding from 26 to 0.
  auto keys = [=](float atRest, float selected) {
    return Keys<float>{{0, Lerp(atRest, selected, from)}, {seconds, Lerp(atRest, selected, to), ease}};
  };
  // The tab's alpha takes half the time and no ease, so it is fully there before the overshoot of
  // the other tracks. The names are those of the children that BuildButton makes.
  return Clip()
      .ScaleY("Selected", keys(0.7f, 1))
      .Alpha("Selected", {{0, from}, {seconds / 2, to}})
      .MoveY("Icon", keys(0, 26))
      .Scale("Icon", keys(1, 1.32f))
      .MoveY("Text", keys(0, 5))
      .Scale("Text", keys(1, 1.25f));
}

BottomButton& BuildButton(Object& bar, std::string name, int place, std::string_view icon, std::string caption) {
  // Centres four buttons: places 0 to 3 land at -264, -88, 88 and 264. The 1.5 must change with
  // their number.
  const float x = (static_cast<float>(place) - 1.5f) * kButtonSize.x;
  auto root = kit::Group(bar, std::move(name), {x, 0}, kButtonSize);
  // The pivot at the bottom makes the tab grow upwards from the screen's edge. It starts out
  // clear, as no button is selected yet.
  kit::Plate(root, "Selected", {0, -66}, "kit/tab_selected", {180, 146}).Pivot(kit::kBottom).Alpha(0);
  kit::Picture(root, "Icon", {0, 11}, icon, kIconSide);
  kit::Number(root, "Text", {0, -41}, {130, 32}, std::move(caption)).FontSize(22);
  // Squashed any further, the selected tab would lift off the screen's edge.
  kit::Tappable(root)->pressedScale = 0.95f;

  auto& button = root.Add<BottomButton>();
  button._animator = root.Add<Animator>()
                         .State("BottomButtonShow", Selection(0, 1, 0.3f, Ease::OutBack))
                         .State("BottomButtonHide", Selection(1, 0, 0.16f, Ease::OutQuad));
  button.tipObj = kit::RedDot(root).At({-46, -26}).Hidden();
  return button;
}

// Answers the label of the tip.
Ref<Label> AddLock(BottomButton& button, std::string_view icon) {
  // Repeats the icon at the same place and size, so that the tint covers it exactly. The lock is
  // its child, and the two show and hide as one.
  auto shade = kit::Picture(button.Self(), "Gray", {0, 11}, icon, kIconSide).Tint(kLockedShade.WithAlpha(0.75f));
  kit::Picture(shade, "Lock", {22, -10}, "item/lock", 50);
  button.gray = shade;

  auto tip = kit::Speech(button.Self(), "Tip", {-76, 128}, {320, 96});
  // The bubble sits 76 to the left of its button, the last in the row; moving the tail 84 to the
  // right brings it back over the button.
  tip.tail.At(tip.tail.Self().AnchoredPosition() + Vec2{84, 0});
  tip.Add<ClipPlayer>(Clip().Scale("", {{0, 0.6f}, {0.22f, 1, Ease::OutBack}}));
  button.tip = tip.Hidden();
  return tip.label;
}

void BuildBottomBar(Object& root) {
  auto& bottom = root.Add<MainSceneBottom>();
  auto bar = kit::Plate(root, "EndImage", {}, "kit/tab_bar", {0, kButtonSize.y}).Pivot(kit::kBottom).BlocksPointer();
  bar.Self().Anchors({kit::kBottomLeft, kit::kBottomRight});

  bottom.shopButton = BuildButton(bar, "ButtonShop", 0, "tab/shop", "Shop");
  bottom.homeButton = BuildButton(bar, "ButtonHome", 1, "tab/map", "Map");
  bottom.islandButton = BuildButton(bar, "ButtonIsland", 2, "tab/island", "Island");
  bottom.ancientButton = BuildButton(bar, "ButtonAncien", 3, "tab/relics", "Relics");
  // The same dot as the button's own, so a change through either shows in both.
  bottom.ancientRed = bottom.ancientButton->tipObj;
  bottom.ancientTip = AddLock(*bottom.ancientButton, "tab/relics");
}

const TemplateEntry kBottomBar("Prefabs/MainSceneBottom", BuildBottomBar);

}  // namespace
}  // namespace popcove
