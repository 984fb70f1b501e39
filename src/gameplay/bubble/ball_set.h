#pragma once

#include <unordered_set>
#include <vector>

namespace popcove {

class Ball;

// The bubbles that a search over the board has reached, in the order it reached them. Not to be kept beyond the frame.
class BallSet {
 public:
  // False when it was there already.
  bool Add(Ball* ball) {
    bool isNew = members_.insert(ball).second;
    if (isNew) list_.push_back(ball);
    return isNew;
  }
  void Clear() {
    list_.clear();
    members_.clear();
  }

  bool Contains(const Ball* ball) const { return members_.contains(ball); }
  int Count() const { return static_cast<int>(list_.size()); }
  const std::vector<Ball*>& List() const { return list_; }

 private:
  std::vector<Ball*> list_;
  std::unordered_set<const Ball*> members_;
};

}  // namespace popcove
