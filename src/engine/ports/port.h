// Ports are the interfaces through which the engine and the game reach the outside. The platform plugs in one
// implementation of each before the application starts: the desktop's for players, a headless one for tests.
#pragma once

#include "engine/base/log.h"
#include "engine/base/names.h"

namespace popcove {

template <class Interface>
inline Interface* pluggedPort = nullptr;

// The implementation must stay alive until it is replaced; null unplugs it.
template <class Interface>
void Plug(std::type_identity_t<Interface>* implementation) {
  pluggedPort<Interface> = implementation;
}

template <class Interface>
bool IsPlugged() {
  return pluggedPort<Interface> != nullptr;
}

template <class Interface>
Interface& Port() {
  if (!IsPlugged<Interface>()) Log::Fatal("nothing is plugged into the port " + ClassName<Interface>());
  return *pluggedPort<Interface>;
}

}  // namespace popcove
