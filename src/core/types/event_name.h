#pragma once

#include "engine/base/names.h"

namespace popcove {

// The keys of the event bus.
enum class EEventName {
  NONE,
  DAY_PASSED,
  GAME_SHOOTBALL,
  AncientChipRed,
  AncientPhotoRed,
  APP_EXIT,
  ShowLampCancel,  // carries whether the boosters' cancel button shows
  FreshBubbleCollectButton,
  AddRedCheckEquip,
  HeadRefresh,
};
ENUM_NAMES(EEventName, NONE, DAY_PASSED, GAME_SHOOTBALL, AncientChipRed, AncientPhotoRed, APP_EXIT, ShowLampCancel,
           FreshBubbleCollectButton, AddRedCheckEquip, HeadRefresh)

}  // namespace popcove
