// Components that tell, by a clip's name, when the animation on their object starts, finishes or passes an event.
#pragma once

#include <string>

#include "engine/anim/clip_player.h"

namespace popcove {

// What the two controls share. The player must hold its clips by the time this is created.
class ClipNotifier : public Component {
 public:
  using Listener = Callback<const std::string&>;

  // The clip that started last.
  const std::string& PlayName() const { return _sCurPlayName; }

  void SetEventFinishOnce(Listener listener) { funcFinishOnce = std::move(listener); }
  void SetEventFinish(Listener listener) { funcFinish = std::move(listener); }
  void SetEventFrame(Listener listener) { funcFrame = std::move(listener); }

  void OnEventStart(const std::string& name) { _sCurPlayName = name; }
  virtual void OnEventFinish(const std::string& name);
  void OnEventFrame(const std::string& param) { funcFrame(param); }

 protected:
  ClipPlayer& Player() const;
  // Replaces the one-shot listener, also by none.
  void PlayClip(const std::string& name, Listener finished);

 private:
  void OnCreate() override;

  Listener funcFinishOnce;
  Listener funcFinish;
  Listener funcFrame;
  std::string _sCurPlayName;
};

// For a ClipPlayer.
class AnimationControl final : public ClipNotifier {
 public:
  void Play(const std::string& name, Listener finished = {}) { _Play(name, Wrap::ClampForever, std::move(finished)); }
  void PlayOnce(const std::string& name, Listener finished = {}) { _Play(name, Wrap::Once, std::move(finished)); }
  void PlayLoop(const std::string& name, Listener finished = {}) { _Play(name, Wrap::Loop, std::move(finished)); }
  void _Play(const std::string& name, Wrap wrap, Listener finished);  // NOLINT(bugprone-reserved-identifier)
  void Stop(const std::string& name);

  void SetTime(const std::string& name, float time) { Player().Time(name, time); }
  void SetTime(float time) { SetTime(PlayName(), time); }
  void SetSpeed(const std::string& name, float speed) { Player().Speed(name, speed); }
  void SetSpeed(float speed) { SetSpeed(PlayName(), speed); }

  void OnEventFinish(const std::string& name) override;

  bool bDestroy = false;  // the object goes when a clip finishes
};

// For an Animator.
class AnimatorControl final : public ClipNotifier {
 public:
  void Play(const std::string& state, Listener finished = {}) { PlayClip(state, std::move(finished)); }
};

}  // namespace popcove
