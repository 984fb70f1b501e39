#pragma once

#include <array>
#include <vector>

#include "gameplay/grid/grid_builder.h"

namespace popcove {

// The grid builder of Boss levels, which also serve as the bonus level. It refills the layout when the boss says so.
class creatorBossBall final : public creatorBall {
 public:
  static constexpr int BOSSHP = 100;
  // How many ghosts a layout is taken to hold.
  static constexpr int GHOSTINITCOUNT = 9;
  static constexpr float kGrowTime = 1.5f;

  static inline int flyGhostCount = 0;
  // The attack ends when no ghost is left in flight.
  static void AddFlyGhostCount(int count);
  // Ghosts are on their way to the boss, or it is dying: too early to call the level lost.
  static bool IsOutcomeOpen();
  // The bonus level's result has been shown.
  static bool IsBonusOver();

  // No stars are earned by points here.
  int Score() const override { return score_; }
  void Score(int value) override { score_ = value; }
  void ReLoadMap() override;
  Routine WinAction() override;
  Routine LoseAction() override;
  void ShowBonusReward();
  // The boss has taken its last blow: stores what the level gives, the bonus level's reward or the win, before its
  // fall is shown.
  void DecideEnd();

 private:
  enum Group { kGhost, kObstacle, kExtra, kNormal, kNoGroup };

  // What the layout has of one group.
  struct Stock {
    std::vector<const ItemKind*> kinds;
    int initCount = 0;
    int count = 0;  // still standing, as of the latest wave
  };

  static Group GroupOf(const ItemKind& kind);

  void Start() override;
  void MoveUpDown() override { MoveLevelDown(); }
  void LoadMap(const LevelData::Map& pMap) override;
  void CreateCenterBall(Vec2 pos, const ItemKind& itemKind) override;

  void ApplyBonusRow();
  std::vector<Square*> TakeStock();
  void FillCells(std::vector<Square*> listPos);
  // Answers how many it has made, each in a cell that it takes from the list.
  int GenerateBalls(Group group, int wanted, std::vector<Square*>& listPos);
  Routine EndBonusLevel();

  std::array<Stock, kNoGroup + 1> stock_;
  int score_ = 0;
  bool isBonusOver_ = false;
  bool isBonusDecided_ = false;
};

}  // namespace popcove
