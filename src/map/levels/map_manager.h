#pragma once

#include "map/levels/map_scroll.h"

namespace popcove {

// Builds the map, then plays back what happened in the level just left. Until that is over, input is blocked and
// automatic popups are held back.
class MapManager final : public Component {
 public:
  Routine ShowLevelMap();
  // Adds the page after the last one shown.
  void NextPage();

  Ref<MapScroll> ms;
  Ref<Object> Mask;
  bool isReverseOrder = false;
  float waitForShowStarTime = 0.8f;  // before the head walks

 private:
  void Start() override;
  void OnDestroy() override;
  void BlockInput(bool on);
  Routine WalkToBestLevel();
  static void ReopenQuitLevel();
  static void ReturnToRelics();

  bool playingBack_ = false;
};

// For trying out pages: stands in for MapManager, with a best level of its own and no playback.
class Test final : public Component {
 public:
  void NextPage();

  Ref<MapScroll> ms;
  int maxLevel = 12;
  bool isReverseOrder = false;

 private:
  void Start() override;
};

}  // namespace popcove
