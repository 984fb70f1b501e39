#pragma once

#include <memory>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/draw/sprite.h"

namespace popcove {

// A large picture fetched in the background, so that showing it does not stall a frame. Its memory is given back when
// the last load of it is released or dropped.
class PictureLoad {
 public:
  PictureLoad() = default;
  // The key is a sprite path. `done` runs in a later frame; a missing picture is an error and gives the empty sprite.
  PictureLoad(std::string_view key, Callback<Sprite> done);

  // Whether this holds a load, finished or not.
  explicit operator bool() const { return request_ != nullptr; }
  bool IsDone() const;
  // A load that is still running never calls back.
  void Release() { request_.reset(); }

  // The application's step.
  static void Advance();

 private:
  struct Request;

  std::shared_ptr<Request> request_;
};

}  // namespace popcove
