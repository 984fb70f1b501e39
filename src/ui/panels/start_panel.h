#pragma once

#include <memory>
#include <vector>

#include "engine/scene/template.h"
#include "gameplay/board/game_state.h"
#include "ui/panels/level_panel.h"

namespace popcove {

struct LevelInfo;

// The way into the open level, for a life. In start mode it stands on the map, with the level's stars and help items;
// in restart mode it reports a lost level, and closing it leads back to the map.
class StartPanel final : public LevelPanel {
 public:
  // The last step of a game over, after any offers.
  static void ShowAfterGameOver();

  // `levelId` only chooses whose stars are shown.
  void show(int levelId, bool isStart);

  void OnStartButtonClick();
  void OnUseHelpAdButton();
  static void ShowRemoveAdDialog();

  std::array<Ref<Object>, 3> stars;
  Ref<Label> targetText;
  Ref<Image> targetIcon;
  Ref<Label> startButtonText;
  Ref<Button> startButton;
  Ref<Button> closeButton;
  Ref<Button> helpAdButton;
  Ref<Object> typeIconObj;
  Ref<Object> helpRootObj;
  Template helpItemPre;
  // What only one of the modes shows.
  Ref<Object> startLook;
  Ref<Object> restartLook;
  // In the restart look: the life that the level cost, beside the verdict.
  Ref<Object> lifeLost;
  Ref<Object> verdict;

 private:
  bool popJudge() override { return levelInfo != nullptr; }
  bool isCloseToMainScene() override { return !isStart && !isClickStart; }
  void setup() override;
  void OnDestroy() override;

  void SetUI();
  void ShowHelpItem(const std::string& names);
  void ShowStar();
  void ShowFailure();

  std::shared_ptr<LevelInfo> levelInfo;
  std::vector<GameHelpType> gameHelpTypes;
  bool isStart = false;
  bool isClickStart = false;
};

}  // namespace popcove
