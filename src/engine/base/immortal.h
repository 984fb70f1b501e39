#pragma once

namespace popcove {

// The one T of the process, made on first use and never destroyed, so that other statics may use it while they are
// constructed or torn down.
template <class T>
T& Immortal() {
  static union Holder {
    Holder() : value() {}
    ~Holder() {}
    T value;
  } holder;
  return holder.value;
}

}  // namespace popcove
