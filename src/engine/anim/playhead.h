#pragma once

namespace popcove {

// Components that animate run their late update before all others.
inline constexpr int kAnimationOrder = -10000;

// A position in a clip, and the stretch it covered in its last step.
class Playhead {
 public:
  Playhead() = default;
  Playhead(float length, bool loops) : length_(length), loops_(loops) {}

  void Advance(float seconds);
  // Passes over what lies in between without meeting it.
  void Seek(float time);

  // Within the clip, however often it has looped.
  float Time() const;
  bool Loops() const { return loops_; }
  void Loops(bool loops);
  // Whether the last step met this moment of the clip. The first step meets the moment it starts from.
  bool Met(float moment) const { return TimesPast(moment, time_) != TimesPast(moment, previous_); }
  bool MetEnd() const { return Met(length_); }

 private:
  int TimesPast(float moment, double time) const;

  double time_ = 0;
  double previous_ = 0;
  float length_ = 0;
  bool loops_ = false;
  bool moved_ = false;
};

}  // namespace popcove
