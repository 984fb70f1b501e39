// The bases of what the main screen is made of: its pages, its bottom bar and its side buttons.
#pragma once

#include "engine/base/event.h"
#include "engine/scene/object.h"

namespace popcove {

// Flags for the main screen's pages.
enum class MainLayer { Map = 2, Ancient = 4, Shop = 8, ANY = 255 };

constexpr MainLayer operator|(MainLayer a, MainLayer b) {
  return static_cast<MainLayer>(static_cast<int>(a) | static_cast<int>(b));
}

// A page. GUIManager::changeLayer opens and closes it.
class BaseLayer : public Component {
 public:
  // The page on screen; no flag until the first one opens.
  static inline MainLayer LayerNow{};
  static bool IsLayer(MainLayer mask) { return (LayerNow | mask) == mask; }

  virtual void open(const Action& openCall);
  virtual void close(const Action& endCall);

  Event<> onCloseAction;
  MainLayer layer = MainLayer::Map;
};

class BaseLayerBottom : public Component {};
class BaseLayerPlugin : public Component {};

}  // namespace popcove
