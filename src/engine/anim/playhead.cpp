#include "engine/anim/playhead.h"

#include <algorithm>
#include <cmath>

namespace popcove {
namespace {

// Lets a moment that falls on a frame be met in that frame whatever the rounding.
constexpr double kTimeSlack = 1e-4;

}  // namespace

void Playhead::Advance(float seconds) {
  previous_ = moved_ ? time_ : time_ - 2 * kTimeSlack;
  moved_ = true;
  time_ = std::max(0.0, time_ + seconds);
  if (!loops_) time_ = std::min<double>(time_, length_);
}

void Playhead::Seek(float time) { time_ = previous_ = std::max(0.0f, loops_ ? time : std::min(time, length_)); }

float Playhead::Time() const { return static_cast<float>(loops_ && length_ > 0 ? std::fmod(time_, length_) : time_); }

void Playhead::Loops(bool loops) {
  Seek(Time());
  loops_ = loops;
}

int Playhead::TimesPast(float moment, double time) const {
  double since = time + kTimeSlack - moment;
  if (since < 0) return 0;
  return loops_ && length_ > 0 ? 1 + static_cast<int>(since / length_) : 1;
}

}  // namespace popcove
