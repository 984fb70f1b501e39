/*
 * Ties one animated channel to one object. Construction reads the current value as the rest value;
 * Show then combines it with a track or overwrites it, depending on the channel, and Rest writes
 * it back. Numbers pass through one form of Write and sprites through another. Once the object is
 * gone, Show and Rest do nothing, so a binding may outlive its target.
 */
#include "engine/anim/binding.h"

#include "engine/anim/rig.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite_renderer.h"

namespace popcove {
namespace {

// Calls `use` with the first of these components that the object has.
template <class... Kinds>
void WithFirst(const Object& object, auto use) {
  // The fold below stops at the first true, so an object with several of these kinds has only the
  // earliest in the list changed.
  auto tryOne = [&use](auto* component) {
    if (component) use(*component);
    return component != nullptr;
  };
  (void)(tryOne(object.Get<Kinds>()) || ...);
}

void WithTinted(const Object& object, auto use) { WithFirst<SpriteRenderer, Rig, Graphic>(object, use); }

// Everything but red, green and blue maps to alpha. That includes Picture, whose number from Read
// goes unused because Rest restores the sprite instead.
float Color::*FieldOf(Channel channel) {
  if (channel == Channel::Red) return &Color::r;
  if (channel == Channel::Green) return &Color::g;
  return channel == Channel::Blue ? &Color::b : &Color::a;
}

}  // namespace

Binding::Binding(Object& target, Channel channel) : target_(target), channel_(channel) {
  // Must come before Read, which uses the group without checking that there is one.
  if (channel_ == Channel::GroupAlpha) target.GetOrAdd<CanvasGroup>();
  if (channel_ == Channel::Picture) {
    WithFirst<SpriteRenderer, Image>(target, [this](auto& shown) { restPicture_ = shown.Picture(); });
  }
  rest_ = Read();
}

// Place and rotation add to rest, and scale multiplies it: a rest x of 100 with a track value of
// 40 gives 140, and a rest scale of 2 with 0.5 gives 1. The other channels ignore rest.
void Binding::Show(const Track& track, float time) const {
  if (!target_) return;
  switch (channel_) {
    case Channel::X:
    case Channel::Y:
    case Channel::Rotation:
      return Write(rest_ + track.ValueAt(time));
    case Channel::ScaleX:
    case Channel::ScaleY:
      return Write(rest_ * track.ValueAt(time));
    case Channel::Picture:
      return Write(Sprite(track.PictureAt(time)));
    default:
      return Write(track.ValueAt(time));
  }
}

void Binding::Rest() const {
  if (!target_) return;
  channel_ == Channel::Picture ? Write(restPicture_) : Write(rest_);
}

float Binding::Read() const {
  const Object& target = *target_;
  switch (channel_) {
    case Channel::X:
      return target.AnchoredPosition().x;
    case Channel::Y:
      return target.AnchoredPosition().y;
    case Channel::Rotation:
      return target.LocalRotation();
    case Channel::ScaleX:
      return target.LocalScale().x;
    case Channel::ScaleY:
      return target.LocalScale().y;
    case Channel::GroupAlpha:
      return target.Get<CanvasGroup>()->Alpha();
    case Channel::Active:
      return target.Active() ? 1 : 0;
    default:
      Color tint;
      WithTinted(target, [&tint](auto& tinted) { tint = tinted.Tint(); });
      return tint.*FieldOf(channel_);
  }
}

// Channels that share a property change only their own part and keep the current value of the
// other, so separate X and Y tracks can drive the same object.
void Binding::Write(float value) const {
  Object& target = *target_;
  switch (channel_) {
    case Channel::X:
      return target.AnchoredPosition({value, target.AnchoredPosition().y});
    case Channel::Y:
      return target.AnchoredPosition({target.AnchoredPosition().x, value});
    case Channel::Rotation:
      return target.LocalRotation(value);
    case Channel::ScaleX:
      return target.LocalScale({value, target.LocalScale().y});
    case Channel::ScaleY:
      return target.LocalScale({target.LocalScale().x, value});
    case Channel::GroupAlpha:
      return target.GetOrAdd<CanvasGroup>().Alpha(value);
    case Channel::Active:
      return target.Active(value != 0);
    default:
      WithTinted(target, [&](auto& tinted) {
        // Reads the tint afresh for each write, so the red, green, blue and alpha bindings of one
        // object do not undo each other. Easing that overshoots to 1.2 is stored as 1.
        Color tint = tinted.Tint();
        tint.*FieldOf(channel_) = Clamp01(value);
        tinted.Tint(tint);
      });
  }
}

void Binding::Write(const Sprite& picture) const {
  WithFirst<SpriteRenderer, Image>(*target_, [&picture](auto& shown) { shown.Picture(picture); });
}

}  // namespace popcove
