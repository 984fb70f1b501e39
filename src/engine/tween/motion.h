// What a tween changes, apart from when and how fast.
#pragma once

#include <optional>
#include <type_traits>
#include <utility>

#include "engine/base/math.h"

namespace popcove {

class Motion {
 public:
  virtual ~Motion() = default;

  // From 0 at the start to 1 at the end, and beyond either with an overshooting ease or an incremental loop.
  virtual void Show(float progress) = 0;
  virtual void Reverse() {}
  virtual void MakeRelative() {}
};

// Takes a property from the value it has when first shown to an end value.
template <class Value, class Getter, class Setter>
class PropertyMotion final : public Motion {
 public:
  PropertyMotion(Getter get, Setter set, Value end) : get_(std::move(get)), set_(std::move(set)), end_(end) {}

  void Show(float progress) override {
    ReadStart();
    set_(progress == 1 ? end_ : Lerp(*start_, end_, progress));
  }
  void Reverse() override {
    ReadStart();
    std::swap(*start_, end_);
    set_(*start_);
  }
  void MakeRelative() override { relative_ = true; }

 private:
  void ReadStart() {
    if (start_) return;
    start_ = get_();
    if (relative_) end_ = end_ + *start_;
  }

  Getter get_;
  Setter set_;
  std::optional<Value> start_;
  Value end_;
  bool relative_ = false;
};

template <class Function>
class FunctionMotion final : public Motion {
 public:
  explicit FunctionMotion(Function show) : show_(std::move(show)) {}

  void Show(float progress) override { show_(progress); }

 private:
  Function show_;
};

}  // namespace popcove
