#pragma once

#include "engine/anim/clip_player.h"

namespace popcove {

// A clip player whose clips are states: it enters the default one whenever it is enabled, and follows each clip's Then.
//
//   lamp.Add<Animator>().Default("idle", Glow().Looping()).State("tip", Tip().Then("idle"));
class Animator final : public ClipPlayer {
 public:
  Animator& State(std::string name, Clip clip) {
    AddClip(std::move(name), std::move(clip));
    return *this;
  }
  Animator& Default(std::string name, Clip clip) {
    PlayOnEnable(name);
    return State(std::move(name), std::move(clip));
  }

 private:
  // Added to an object that is already active, it was enabled before it had any states.
  void Start() override {
    if (!HasPlayed()) OnEnable();
  }
  void OnClipEnd(const Clip& clip) override {
    if (!clip.Next().empty()) Play(clip.Next());
  }
};

}  // namespace popcove
