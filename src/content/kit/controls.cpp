/*
 * Builds what the player presses by adding an engine component to an object that already has its
 * size. Buttons go through Tappable, and Switch and Tab through MakeToggle. Both call
 * MakeTouchable, which reads the object's size to widen its hit area, so that size has to be final
 * by then. Checkbox calls MakeTouchable itself, because it adds another class of toggle, while
 * TextField just makes its box take the pointer. Tabs share one ToggleGroup, kept on their parent.
 */
#include "content/kit/controls.h"

#include "ui/widgets/my_toggle.h"

namespace popcove::kit {
namespace {

// The shadow under a button makes its face sit above its centre.
constexpr float kFaceLift = 6;
// Shares of a button's height.
constexpr float kTextShare = 0.47f;
constexpr float kIconShare = 0.6f;
// Keeps the text clear of a button's ends: at a height of 104 it leaves about 23 on each side.
constexpr float kEndShare = 0.22f;

// Something this wide would only shudder if it squashed.
constexpr float kWidestSquashing = 700;

std::string Toned(std::string sprite, const Tone& tone) { return sprite.append(tone.name); }

// The border scale is the height asked for over the height the sprite is drawn at, so a sprite 208
// high would get 0.5 on a button of 104. One without a height keeps its scale, as there is nothing
// to divide by.
Piece<Image> ButtonFace(Object& parent, std::string name, Vec2 position, const Tone& tone, Vec2 size) {
  auto face = Plate(parent, std::move(name), position, Toned("kit/button_", tone), size);
  // The ends stay round at any height.
  if (float drawnHeight = face->Picture().Size().y; drawnHeight > 0) face->BorderScale(size.y / drawnHeight);
  return face;
}

Piece<Label> ButtonText(Object& face, const Tone& tone, std::string text, float leftInset = 0) {
  float height = face.Size().y;
  float end = height * kEndShare;
  // A bottom margin of 12 against none at the top moves the middle of the text up by 6, which is
  // kFaceLift.
  return Title(face, "Text", {}, {}, std::move(text))
      .Stretch(end + leftInset, 0, end, 2 * kFaceLift)
      .FontSize(height * kTextShare)
      .Outline(tone);
}

// Tappable turns greysOut off, so it has to be set after that call. The popcove:: is needed
// because Button alone names this namespace's function.
Piece<popcove::Button> Greying(Object& object) {
  auto button = Tappable(object);
  button->greysOut = true;
  return button;
}

Piece<Toggle> MakeToggle(Object& object, Object* whenOn, Object* whenOff, bool on) {
  MakeTouchable(object);
  auto& toggle = object.Add<Toggle>();
  toggle.Looks(whenOn, whenOff);
  toggle.SetWithoutNotify(on);
  return Piece(toggle);
}

}  // namespace

void MakeTouchable(Object& object) {
  Graphic* graphic = object.Get<Graphic>();
  if (!graphic) graphic = &object.Add<HitArea>();
  graphic->HitTarget(true);
  // A stretched object has no size to speak of until its template is in place.
  if (object.Anchors().min != object.Anchors().max) return;
  // Worked out once, from the shorter side: a Switch, 60 high, gets (72 - 60) / 2 = 6, and a
  // button of 250 by 92 gets 0 rather than a negative margin.
  graphic->HitMargin(std::max(0.0f, (kMinTouchSize - std::min(object.Size().x, object.Size().y)) / 2));
}

Piece<popcove::Button> Tappable(Object& object) {
  MakeTouchable(object);
  auto& button = object.Add<popcove::Button>();
  button.greysOut = false;
  // A scale of 1 means no squash. The anchors are tested too, because a stretched object may not
  // have its real width yet.
  if (object.Anchors() == Rect{kBottomLeft, kTopRight} || object.Size().x > kWidestSquashing) button.pressedScale = 1;
  return Piece(button);
}

ButtonPiece Button(Object& parent, std::string name, Vec2 position, const Tone& tone, std::string text, Vec2 size) {
  auto face = ButtonFace(parent, std::move(name), position, tone, size);
  return {Greying(face), face, ButtonText(face, tone, std::move(text))};
}

IconButtonPiece IconButton(Object& parent, std::string name, Vec2 position, const Tone& tone, std::string_view icon,
                           std::string text, Vec2 size) {
  auto face = ButtonFace(parent, std::move(name), position, tone, size);
  float side = size.y * kIconShare;
  // The icon comes in from the end of a wide button, to stay near a short text.
  float inset = std::min(size.x * 0.05f, size.y * kEndShare);
  // At 320 by 104 the side is 62.4 and the inset 16, so the icon's centre lies 22.88 + 16 + 31.2 =
  // 70.08 from the left edge and its right side at 101.28. The text's left margin comes to the
  // same 101.28, so it starts where the icon ends.
  auto picture =
      Picture(face, "Icon", {size.y * kEndShare + inset + side / 2, kFaceLift - 1}, icon, side).Anchor(kLeft);
  return {{Greying(face), face, ButtonText(face, tone, std::move(text), inset + side)}, picture};
}

IconButtonPiece PriceButton(Object& parent, std::string name, Vec2 position, const Tone& tone, std::string price,
                            Vec2 size) {
  return IconButton(parent, std::move(name), position, tone, "item/gold", std::move(price), size);
}

RoundButtonPiece RoundButton(Object& parent, std::string name, Vec2 position, const Tone& tone, std::string_view icon,
                             float diameter) {
  auto face = Picture(parent, std::move(name), position, Toned("kit/round_", tone), diameter);
  return {Greying(face), face, Picture(face, "Icon", {0, diameter * 0.04f}, icon, diameter * 0.58f)};
}

Piece<popcove::Button> CloseButton(Object& panel) {
  return PictureButton(panel, "Close", {-14, -36}, "kit/close").Anchor(kTopRight);
}

Piece<popcove::Button> PictureButton(Object& parent, std::string name, Vec2 position, std::string_view sprite,
                                     float side) {
  return Tappable(Picture(parent, std::move(name), position, sprite, side));
}

Piece<Toggle> Switch(Object& parent, std::string name, Vec2 position, bool on) {
  auto root = Group(parent, std::move(name), position, {120, 60});
  auto whenOn = Picture(root, "On", {}, "kit/switch_on");
  auto whenOff = Picture(root, "Off", {}, "kit/switch_off");
  Picture(whenOn, "Knob", {30, 0}, "kit/knob");
  Picture(whenOff, "Knob", {-30, 0}, "kit/knob");
  return MakeToggle(root, &whenOn.Self(), &whenOff.Self(), on);
}

Piece<Toggle> Checkbox(Object& parent, std::string name, Vec2 position, std::string text, bool on) {
  auto box = Picture(parent, std::move(name), position, "kit/checkbox", 56);
  auto tick = Picture(box, "Check", {6, 8}, "kit/check", 62);
  if (!text.empty()) {
    auto label = Body(box, "Text", {14, 0}, {0, kMinTouchSize}, std::move(text)).FontSize(28).BlocksPointer();
    // With its anchor on the box's right edge and its pivot on its own left one, the label starts
    // 14 beyond the box and extends to the right. The width is measured here, after the font size
    // is set.
    label.Anchor(kRight).Pivot(kLeft).Aligned(Align::Left).Size({label->PreferredWidth(), kMinTouchSize});
    label->Wrap(false);
  }
  // The tick fades rather than blinks.
  MakeTouchable(box);
  auto& toggle = box.Add<MyToggle>();
  toggle.checkMark = tick;
  toggle.SetWithoutNotify(on);
  toggle.pressedScale = 0.97f;
  return Piece<Toggle>(toggle);
}

Piece<Toggle> Tab(Object& parent, std::string name, Vec2 position, std::string text, Vec2 size) {
  auto root = Group(parent, std::move(name), position, size);
  auto whenOn = ButtonFace(root, "On", {}, kYellow, size);
  auto whenOff = ButtonFace(root, "Off", {}, kBlue, size);
  ButtonText(whenOn, kYellow, text);
  ButtonText(whenOff, kBlue, std::move(text));
  auto& group = parent.GetOrAdd<ToggleGroup>();
  // The group is asked before this tab joins it: the first tab finds nothing chosen and starts on,
  // and later ones find a chosen tab and start off.
  auto tab = MakeToggle(root, &whenOn.Self(), &whenOff.Self(), group.Chosen() == nullptr);
  tab->Group(&group);
  return tab;
}

Piece<InputField> TextField(Object& parent, std::string name, Vec2 position, float width, std::string placeholder,
                            int characterLimit) {
  auto box = Plate(parent, std::move(name), position, "kit/field", {width, 80}).BlocksPointer();
  // Both texts get the same size and margins, so that what is typed begins where the placeholder
  // did.
  auto line = [&box](std::string lineName, std::string text) {
    auto label = Body(box, std::move(lineName), {}, {}, std::move(text)).FontSize(34).Aligned(Align::Left);
    label->Wrap(false);
    return label.Stretch(26, 10, 26, 8);
  };
  auto hint = line("Placeholder", std::move(placeholder)).Tint(kSoftInk.WithAlpha(0.55f));
  auto label = line("Text", {});

  auto& field = box.Add<InputField>();
  field.characterLimit = characterLimit;
  field.label = label;
  field.placeholder = hint;
  field.caret = Plate(label, "Caret", {}, "white", {3, 38}).Tint(kInk).Hidden();
  return Piece(field);
}

}  // namespace popcove::kit
