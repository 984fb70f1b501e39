// Lets a module ask for an interface's default implementation without knowing it.
//
//   const InterfaceExtend::Default<IBridge, Bridge> kDefaultBridge;      beside the implementation
//   auto bridge = InterfaceExtend::GetInterfaceDefaultExtend<IBridge>();
#pragma once

#include <memory>

#include "engine/base/log.h"
#include "engine/base/names.h"

namespace popcove::InterfaceExtend {

template <class Interface>
inline std::unique_ptr<Interface> (*makeDefault)() = nullptr;

template <class Interface, class Implementation>
struct Default {
  Default() {
    makeDefault<Interface> = []() -> std::unique_ptr<Interface> { return std::make_unique<Implementation>(); };
  }
};

// Null, and an error, when there is none.
template <class Interface>
std::unique_ptr<Interface> GetInterfaceDefaultExtend() {
  std::string name = ClassName<Interface>();
  if (!makeDefault<Interface>) {
    Log::Error("Don't have interface [ {} ] default extend [ {} ]", name, name.substr(1));
    return nullptr;
  }
  Log::Info("Get interface [ {} ] default extend [ {} ] succ", name, name.substr(1));
  return makeDefault<Interface>();
}

}  // namespace popcove::InterfaceExtend
