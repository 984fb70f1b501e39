#pragma once

#include <array>

#include "data/config/map_node_info.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace popcove {

// Carries the opened level from the map into the game scene and back. It lasts for the whole run.
class InitScript final : public Component {
 public:
  // The first level of each chapter.
  static constexpr std::array chapterSplitLine{1, 43, 115, 147, 254};
  // Its pets are fish, not birds.
  static constexpr int kFishChapter = 2;

  static inline Ref<InitScript> Instance;
  static inline cf_mapNodeInfo currentlevelNodeInfo{.id = 1, .nodeType = 1, .nodeValue = 1};
  // Raised when the player's best level rises.
  static inline Event<> OnLevelChange;

  static int CurrentChapter() { return currentChapter; }
  static void CurrentChapter(int chapter) { currentChapter = chapter; }
  static int ChapterOf(int levelId);
  static void SetCurrentChapter(int levelId) { currentChapter = ChapterOf(levelId); }

  static void SetOpenLevel(int level);
  static void SetOpenLevelNodeInfo(const cf_mapNodeInfo& levelNodeInfo) { currentlevelNodeInfo = levelNodeInfo; }
  // After a win.
  void AddOpenLevel();

  bool canPlayLevelInterstitial() const;
  void clearInterstitialLevelRecord() { interstitialLevelRecord = 0; }

 private:
  void OnCreate() override;

  static inline int currentChapter = 1;
  // Levels won since the last interstitial at a level's start.
  int interstitialLevelRecord = 0;
};

}  // namespace popcove
