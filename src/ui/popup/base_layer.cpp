/*
 * Opening records the page as current; closing tells listeners before it calls back.
 */
#include "ui/popup/base_layer.h"

namespace popcove {

void BaseLayer::open(const Action& openCall) {
  LayerNow = layer;
  openCall();
}

void BaseLayer::close(const Action& endCall) {
  onCloseAction.Raise();
  Self().Destroy();
  endCall();
}

}  // namespace popcove
