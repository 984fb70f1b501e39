/*
 * Turns the player's clip events into calls by clip name. OnCreate hooks the start and end of each
 * clip, and PlayClip sets the one-shot listener that OnEventFinish calls before the lasting one.
 */
#include "core/media/animation_control.h"

#include "engine/scene/object.h"

namespace popcove {

ClipPlayer& ClipNotifier::Player() const { return Self().GetOrAdd<ClipPlayer>(); }

void ClipNotifier::OnCreate() {
  ClipPlayer& player = Player();
  for (const std::string& name : player.ClipNames()) {
    // The name is captured by value because the callback outlives this loop.
    player.AddEvent(name, player.Length(name), {this, [this, name] { OnEventFinish(name); }});
    player.AddEvent(name, 0, {this, [this, name] { OnEventStart(name); }});
  }
  player.onEvent.Add({this, &ClipNotifier::OnEventFrame});
}

void ClipNotifier::PlayClip(const std::string& name, Listener finished) {
  Player().Play(name);
  funcFinishOnce = std::move(finished);
}

void ClipNotifier::OnEventFinish(const std::string& name) {
  // Cleared before the call, because the listener may play on and leave a listener of its own.
  std::exchange(funcFinishOnce, {})(name);
  funcFinish(name);
}

void AnimationControl::_Play(const std::string& name, Wrap wrap, Listener finished) {
  if (Player().Has(name)) {
    Player().WrapMode(name, wrap);
    // Undoes an earlier SetSpeed, so each play starts at normal speed.
    Player().Speed(name, 1);
  }
  PlayClip(name, std::move(finished));
}

void AnimationControl::Stop(const std::string& name) {
  if (Player().IsPlaying(name)) Player().Stop();
}

void AnimationControl::OnEventFinish(const std::string& name) {
  ClipNotifier::OnEventFinish(name);
  // Comes last, so the listeners still find the object alive, and one of them may set the flag in
  // time.
  if (bDestroy) Self().Destroy();
}

}  // namespace popcove
