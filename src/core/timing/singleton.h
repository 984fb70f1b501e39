#pragma once

#include <atomic>
#include <mutex>

#include "engine/base/immortal.h"

namespace popcove {

class ISetup {
 public:
  virtual ~ISetup() = default;
  // Runs once, on first use. Unlike the constructor it may use the service itself, and others that use it.
  virtual void Setup() {}
};

void SetUpSingleton(ISetup& service);

// The base of a plain service: made on first use and never destroyed.
//
// The instance is published before its Setup runs, so that Setup may use the service itself, and Setup runs outside
// the static initialiser that makes the instance, which such a use would otherwise deadlock on. The lock keeps a
// second thread from making or setting up another one meanwhile.
template <class T>
class GSingleton : public ISetup {
 public:
  static T& ins() {
    if (T* known = instance_.load(std::memory_order_acquire)) return *known;
    std::lock_guard lock(mutex_);
    if (!instance_.load(std::memory_order_relaxed)) {
      T& made = Immortal<T>();
      instance_.store(&made, std::memory_order_release);
      SetUpSingleton(made);
    }
    return *instance_.load(std::memory_order_relaxed);
  }

  GSingleton(const GSingleton&) = delete;
  GSingleton& operator=(const GSingleton&) = delete;

 protected:
  GSingleton() = default;

 private:
  static inline std::atomic<T*> instance_ = nullptr;
  static inline std::mutex mutex_;
};

}  // namespace popcove
