/*
 * Adds the basic nodes that the screens are put together from and answers each as a Piece, on
 * which the caller chains further settings. Every node here starts in Group, which adds a child to
 * the given parent, so the order of the calls is the order of the children. Images go through
 * Plate, and those that must keep their proportions through Picture as well; lettering goes
 * through Text with one of the shared styles. A change to Group, Plate or Text therefore reaches
 * the helpers built on it.
 */
#include "content/kit/basics.h"

#include "ui/widgets/effect_widgets.h"

namespace popcove::kit {
namespace {

// Slow enough that the rays seem to shine rather than spin, clockwise like the sun's path.
constexpr float kRaysDegreesPerSecond = -18;

template <class T>
Piece<T> Fitted(T& layout) {
  // The layout takes its size from its children in both directions, so rows, columns and grids
  // need no size from the caller.
  layout.fitWidth = layout.fitHeight = true;
  return Piece(layout);
}

}  // namespace

Piece<> Group(Object& parent, std::string name, Vec2 position, Vec2 size) {
  return Piece(parent.AddChild(std::move(name), position, size));
}

Piece<> Cover(Object& parent, std::string name) { return Group(parent, std::move(name)).Stretch(); }

Piece<RowLayout> Row(Object& parent, std::string name, Vec2 position, float gap) {
  return Fitted(Group(parent, std::move(name), position).Add<RowLayout>(gap));
}

Piece<ColumnLayout> Column(Object& parent, std::string name, Vec2 position, float gap) {
  return Fitted(Group(parent, std::move(name), position).Add<ColumnLayout>(gap));
}

Piece<GridLayout> Grid(Object& parent, std::string name, Vec2 position, int columns, Vec2 gap) {
  return Fitted(Group(parent, std::move(name), position).Add<GridLayout>(columns, gap));
}

Piece<Image> Picture(Object& parent, std::string name, Vec2 position, std::string_view sprite, float side) {
  // The explicit Vec2 picks the overload for a box; a bare side would make this function call
  // itself.
  auto picture = Picture(parent, std::move(name), position, sprite, Vec2{side, side});
  // A side of 0 stands for the sprite's own size. This has to come after the call above, which has
  // just given the picture a box of 0 by 0.
  if (side == 0) picture->NativeSize();
  return picture;
}

Piece<Image> Picture(Object& parent, std::string name, Vec2 position, std::string_view sprite, Vec2 box) {
  auto picture = Plate(parent, std::move(name), position, sprite, box);
  // The sprite is fitted into the box without distortion, so a wide one in a square box leaves
  // room above and below. Slicing is turned off because it would stretch the sprite's middle to
  // fill the box.
  picture->PreserveAspect(true);
  picture->Sliced(false);
  return picture;
}

Piece<Image> Plate(Object& parent, std::string name, Vec2 position, std::string_view sprite, Vec2 size) {
  auto& image = Group(parent, std::move(name), position, size).Add<Image>(sprite);
  // Plates and pictures are decoration and let taps through to what lies beneath. Whatever is to
  // be pressed has to be made touchable by its caller.
  image.HitTarget(false);
  return Piece(image);
}

Piece<Image> Rays(Object& parent, std::string name, Vec2 position, float diameter, Color tint) {
  auto rays = Picture(parent, std::move(name), position, "kit/rays", diameter).Tint(tint);
  // At 18 degrees a second a full turn takes 20 seconds.
  rays.Add<RotMy>().speed = kRaysDegreesPerSecond;
  return rays;
}

Piece<Image> Glow(Object& parent, std::string name, Vec2 position, float diameter, Color tint) {
  return Picture(parent, std::move(name), position, "kit/glow", diameter).Tint(tint);
}

Piece<Label> Text(Object& parent, std::string name, Vec2 position, Vec2 box, std::string text, const Lettering& style) {
  auto& label = Group(parent, std::move(name), position, box).Add<Label>(std::move(text), style.size, style.font);
  label.Wrap(style.wraps);
  // The box is a limit, not a hint: text too long for it, such as a big number, is drawn smaller
  // instead of spilling over. The style's size is thus the largest that the label uses.
  label.ShrinkToFit(true);
  return Piece(label).Tint(style.color).Outline(style.outline);
}

Piece<Label> Title(Object& parent, std::string name, Vec2 position, Vec2 box, std::string text) {
  return Text(parent, std::move(name), position, box, std::move(text), kTitleText);
}

Piece<Label> Number(Object& parent, std::string name, Vec2 position, Vec2 box, std::string text) {
  return Text(parent, std::move(name), position, box, std::move(text), kNumberText);
}

Piece<Label> Heading(Object& parent, std::string name, Vec2 position, Vec2 box, std::string text) {
  return Text(parent, std::move(name), position, box, std::move(text), kHeadingText);
}

Piece<Label> Body(Object& parent, std::string name, Vec2 position, Vec2 box, std::string text) {
  return Text(parent, std::move(name), position, box, std::move(text), kBodyText);
}

}  // namespace popcove::kit
