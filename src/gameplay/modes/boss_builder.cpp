/*
 * Builds the grid of a level with a boss in it, refills it for each new wave and ends the level.
 * LoadMap places the layout and notes in stock_ which kinds each group has and how many. A wave
 * goes through ReLoadMap: TakeStock counts what still stands and lists the empty cells, then
 * FillCells hands these out group by group through GenerateBalls. The static flyGhostCount ties
 * the ghosts in flight to the boss, which is told when none is left. Winning and losing a bonus
 * level lead to the same reward, decided before it is shown.
 */
#include "gameplay/modes/boss_builder.h"

#include <algorithm>

#include "core/scenes/global.h"
#include "core/scenes/startup_tables.h"
#include "core/util/list_extend.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/draw/image.h"
#include "engine/tween/tween.h"
#include "gameplay/board/board.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/grid/square.h"
#include "gameplay/modes/boss.h"
#include "ui/panels/win_panel_bonus.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

constexpr int kFewestGhosts = 3;
constexpr float kSeedScale = 0.1f;

bool IsBonusLevel() { return Global::gBonusLevelShapeId > 0; }

bool IsNamed(const ItemKind& kind, std::string_view word) { return kind.prefab.Name().find(word) != std::string::npos; }

// Both ends count, as Random::Range leaves out its upper bound: RandomUpTo(2, 8) can give 8.
int RandomUpTo(int least, int most) { return Random::Range(least, most + 1); }

}  // namespace

// AfterAttackFinish sets the count back to zero, so a count that fell below zero does not carry
// over into the next attack.
void creatorBossBall::AddFlyGhostCount(int count) {
  flyGhostCount += count;
  if (flyGhostCount <= 0 && Instance->boss) Instance->boss->AfterAttackFinish();
}

bool creatorBossBall::IsOutcomeOpen() {
  return Instance && Instance->boss && (flyGhostCount > 0 || Instance->boss->Finished);
}

bool creatorBossBall::IsBonusOver() {
  auto* builder = dynamic_cast<creatorBossBall*>(Instance.Get());
  return builder && builder->isBonusOver_;
}

// kNoGroup has a slot in stock_ like the others, so a kind that fits nowhere is still counted.
// FillCells never draws from that slot, and its emptied cells go to the other groups.
creatorBossBall::Group creatorBossBall::GroupOf(const ItemKind& kind) {
  switch (kind.itemType) {
    case ItemTypes::Simple:
      if (IsNamed(kind, "ghost")) return kGhost;
      return IsNamed(kind, "CobwebBall") || kind.color == ItemColor::Unbreakable ? kObstacle : kNormal;
    case ItemTypes::Breakable:
      return kObstacle;
    case ItemTypes::Extra:
      return kExtra;
    case ItemTypes::Simple2:
      return kNormal;
    default:
      return kNoGroup;
  }
}

void creatorBossBall::Start() {
  creatorBall::Start();
  // The count is static and outlives the builder, so what an earlier level left in it must go.
  flyGhostCount = 0;
  // The target count is the damage dealt and the total is the full health: a count of 30 out of
  // 100 leaves 70 percent.
  LevelData::SetTotalTargetCount(BOSSHP);
  if (!boss) return Log::Error("A Boss level has no boss");
  if (Object* portrait = topCanvas ? topCanvas->FindChild("ProgressBar/ImageBoss") : nullptr) {
    portrait->Get<Image>()->Picture(boss->spriteTop);
  }
  // Must follow the check for a boss, since the row's damage is written into it.
  if (IsBonusLevel()) ApplyBonusRow();
}

// Without a row, the boss's own damage and the file's moves stand.
void creatorBossBall::ApplyBonusRow() {
  auto row = std::ranges::find(Global::lsLevelCfgBonusDatas, Global::gBonusLevelShapeId, &LevelCfgDataBonus::shape);
  if (row == Global::lsLevelCfgBonusDatas.end()) return;
  boss->ghostDamage = row->damage;
  LevelData::LimitAmount(row->step);
}

void creatorBossBall::LoadMap(const LevelData::Map& pMap) {
  for (auto [row, col, kind] : Layout(pMap)) {
    Vec2 position = GetSquare(row, col).Position();
    if (kind->itemType == ItemTypes::Boss) {
      if (!boss) CreateCenterBall(position, *kind);
    } else if (kind->itemType == ItemTypes::Center) {
      // The base version is named outright, as the override here would make a Boss of it.
      creatorBall::CreateCenterBall(position, *kind);
    } else {
      Stock& stock = stock_[GroupOf(*kind)];
      ++stock.initCount;
      // Each kind is listed once, however many cells have it, so its share of the layout has no
      // weight when a wave draws from the list.
      if (std::ranges::count(stock.kinds, kind) == 0) stock.kinds.push_back(kind);
      createBall(position, kind->color, false, kind);
    }
  }
}

void creatorBossBall::CreateCenterBall(Vec2 pos, const ItemKind& itemKind) {
  boss = Instantiate<Boss>(itemKind.prefab, pos, Meshes.Get());
}

void creatorBossBall::ReLoadMap() {
  FillCells(TakeStock());
  // The bubbles are joined to the grid only when full-grown, after the same kGrowTime that their
  // tween takes. The boss waits as long before it gives aiming back.
  After(kGrowTime, {this, [this] {
                      mainscript::Instance->connectNearBallsGlobal();
                      getBallsForMesh();
                    }});
}

// Counts the cells that still hold a bubble, by what the layout put there, and answers the others.
std::vector<Square*> creatorBossBall::TakeStock() {
  for (Stock& stock : stock_) stock.count = 0;
  std::vector<Square*> listPos;
  for (auto [row, col, kind] : Layout(LevelData::map)) {
    if (kind->itemType == ItemTypes::Boss || kind->itemType == ItemTypes::Center) continue;
    Square& cell = GetSquare(row, col);
    // A cell may still hold a bubble that is already destroyed; it counts as empty.
    if (cell.Busy() && !cell.Busy()->Destroyed()) {
      ++stock_[GroupOf(*kind)].count;
    } else {
      listPos.push_back(&cell);
    }
  }
  return listPos;
}

void creatorBossBall::FillCells(std::vector<Square*> listPos) {
  if (listPos.empty()) return;
  int ghosts = stock_[kGhost].count;
  // Aims at three to nine ghosts in all: with one left it asks for two to eight, with five left
  // for none to four.
  int wanted = ghosts >= GHOSTINITCOUNT ? 0 : RandomUpTo(std::max(0, kFewestGhosts - ghosts), GHOSTINITCOUNT - ghosts);
  Log::Info("剩余精灵球： {}", ghosts);
  int made = GenerateBalls(kGhost, wanted, listPos);
  Log::Info("需要生成精灵球数：{}", made);

  auto replenish = [&](Group group) {
    // Where the layout had six obstacles and four still stand, none to two come back.
    return GenerateBalls(group, RandomUpTo(0, stock_[group].initCount - stock_[group].count), listPos);
  };
  if (listPos.empty()) return;
  Log::Info("初始化障碍数:{};剩余障碍数： {}", stock_[kObstacle].initCount, stock_[kObstacle].count);
  made = replenish(kObstacle);
  Log::Info("此次生成障碍数 {}", made);

  if (listPos.empty()) return;
  Log::Info("道具球初始数 :{};道具球剩余数： {}", stock_[kExtra].initCount, stock_[kExtra].count);
  made = replenish(kExtra);
  Log::Info("此次生成道具数：{}", made);

  if (listPos.empty()) return;
  // Normal bubbles take whatever is left, so they must come after the groups that are limited in
  // number.
  made = GenerateBalls(kNormal, static_cast<int>(listPos.size()), listPos);
  Log::Info("此次生成普通球数：{}", made);
}

// Makes fewer than wanted when the cells run out, and none when the layout had no kind of this
// group.
int creatorBossBall::GenerateBalls(Group group, int wanted, std::vector<Square*>& listPos) {
  const std::vector<const ItemKind*>& kinds = stock_[group].kinds;
  int made = 0;
  for (; made < wanted && !listPos.empty() && !kinds.empty(); ++made) {
    Square& cell = *ListExtend::RandomPop(listPos);
    const ItemKind* kind = ListExtend::Random(kinds);
    Ball& ball = *createBall(cell.Position(), kind->color, false, kind);
    // Taken at once, in case a shot is still in the air.
    cell.Busy(&ball);
    ball.Self().LocalScale(kSeedScale);
    Tweens::Scale(ball.Self(), 1, kGrowTime);
  }
  return made;
}

Routine creatorBossBall::WinAction() { return IsBonusLevel() ? EndBonusLevel() : creatorBall::WinAction(); }
Routine creatorBossBall::LoseAction() { return IsBonusLevel() ? EndBonusLevel() : creatorBall::LoseAction(); }

Routine creatorBossBall::EndBonusLevel() {
  // Only the first ending gets through. The flag is up a frame before the panel is asked for.
  if (std::exchange(isBonusOver_, true)) co_return;
  DecideEnd();
  co_await EndOfFrame();
  ShowBonusReward();
}

void creatorBossBall::DecideEnd() {
  if (!IsBonusLevel()) return DecideWin();
  // The boss's last blow may have decided the reward already; on a loss EndBonusLevel is the first
  // to ask. The flag keeps it to one decision either way.
  if (!std::exchange(isBonusDecided_, true)) WinPanelBonus::Decide();
}

void creatorBossBall::ShowBonusReward() { GUIManager::addPopByName<WinPanelBonus>("Prefabs/WinPanelBonus"); }

}  // namespace popcove
