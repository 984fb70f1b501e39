#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/callback.h"

namespace popcove {

// A list of callbacks, raised oldest first. A handler added during a raise waits for the next one; a handler removed
// during a raise is not called any more. Handlers whose owner is gone drop out by themselves.
template <class... Args>
class Event {
 public:
  using Handler = Callback<Args...>;

  void Add(Handler handler) {
    std::erase_if(handlers_, [](const Handler& known) { return known.IsOwnerGone(); });
    if (handler) handlers_.push_back(std::move(handler));
  }

  // Removes the newest equal handler.
  void Remove(const Handler& handler) {
    auto found = std::find(handlers_.rbegin(), handlers_.rend(), handler);
    if (found != handlers_.rend()) handlers_.erase(std::next(found).base());
  }

  void Clear() { handlers_.clear(); }

  bool Contains(const Handler& handler) const {
    return std::find(handlers_.begin(), handlers_.end(), handler) != handlers_.end();
  }

  bool IsEmpty() const {
    return std::all_of(handlers_.begin(), handlers_.end(), [](const Handler& known) { return known.IsOwnerGone(); });
  }

  void Raise(Args... args) const {
    for (const Handler& handler : std::vector<Handler>(handlers_)) {
      if (Contains(handler)) handler(args...);
    }
  }

 private:
  std::vector<Handler> handlers_;
};

extern template class Event<>;

}  // namespace popcove
