#pragma once

#include "engine/base/immortal.h"

namespace popcove {

class ISetup {
 public:
  virtual ~ISetup() = default;
  // Runs once, on first use. Unlike the constructor it may use the service itself, and others that use it.
  virtual void Setup() {}
};

void SetUpSingleton(ISetup& service);

// The base of a plain service: made on first use, on the main thread, and never destroyed.
template <class T>
class GSingleton : public ISetup {
 public:
  static T& ins() {
    static T* instance = nullptr;
    if (!instance) {
      instance = &Immortal<T>();
      SetUpSingleton(*instance);
    }
    return *instance;
  }

  GSingleton(const GSingleton&) = delete;
  GSingleton& operator=(const GSingleton&) = delete;

 protected:
  GSingleton() = default;
};

}  // namespace popcove
