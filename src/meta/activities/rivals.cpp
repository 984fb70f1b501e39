/*
 * Makes up the tournament's rivals, raises their scores by a table of paces, and ranks the player
 * among them. The rivals are kept in the tournament's rankData, which holds no entry for the
 * player. getSortRankData adds that entry to a sorted copy, so the stored list keeps its order.
 */
#include "meta/activities/rivals.h"

#include <algorithm>

#include "core/types/items.h"
#include "core/util/list_extend.h"
#include "data/config/data_cfg.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "meta/activities/activity_store.h"
#include "ui/avatar/avatar.h"

namespace popcove {
namespace {

std::vector<int> AllHeads() {
  std::vector<int> heads;
  for (const auto& [id, row] : DataCfg::cf_equipDic) {
    if (row.type == static_cast<int>(MyItemType::Head)) heads.push_back(id);
  }
  return heads;
}

BubbleCollectRankData PlayerEntry(int score) {
  return {.isRobot = false, .head = Avatar::Shown(MyItemType::Head), .name = Avatar::ShownName(), .score = score};
}

}  // namespace

void BubbleCollectAIManager::ResetRobotData(std::optional<Ranking>& rankData) {
  // Comes first, so with too few names the ranking is present but empty, not absent.
  rankData.emplace();
  std::optional<std::vector<std::string>> names = getRandomNames(RobotCount);
  if (!names) return;
  std::vector<int> heads = AllHeads();
  for (int i = 0; i < RobotCount; ++i) {
    // The first 30 rivals start at 0 and the other 29 between 10 and 100.
    rankData->push_back({.head = heads.empty() ? 0 : ListExtend::Random(heads),
                         .name = (*names)[i],
                         .score = i < StartScore0Count ? 0 : Random::Range(StartScoreMin, StartScoreMax)});
  }
}

void BubbleCollectAIManager::RefreshRobotData(std::optional<Ranking>& rankData) {
  if (!rankData) return;
  const std::vector<cf_act_cb_score>& paces = DataCfg::cf_act_cb_scoreList;
  for (BubbleCollectRankData& rival : *rankData) {
    // Takes the first row whose score is not below the rival's, which needs the table sorted by
    // rising score. With rows at 50 and 100, a rival at 50 uses the first and one at 51 the
    // second; beyond the last row a rival gains nothing more.
    auto pace = std::ranges::lower_bound(paces, rival.score, {}, &cf_act_cb_score::score);
    if (pace == paces.end() || Random::Range(0, 100) > pace->percent) continue;
    rival.score += Random::Range(pace->minAdd, pace->maxAdd);
  }
}

std::optional<std::vector<std::string>> BubbleCollectAIManager::getRandomNames(int count) {
  // A copy, because RandomPop takes the drawn row out; that keeps a row from being drawn twice.
  std::vector<cf_act_cb_names> rows = DataCfg::cf_act_cb_namesList;
  if (std::ssize(rows) < count) {
    Log::Error("names not enough:{} count: {}", rows.size(), count);
    return std::nullopt;
  }
  std::vector<std::string> names;
  names.reserve(count);
  for (int i = 0; i < count; ++i) names.push_back(ListExtend::RandomPop(rows).name);
  return names;
}

Ranking BubbleCollectAIManager::getSortRankData(int& rankNow) {
  const ActivityBubbleData& data = DBActivity::ins().bubbleCollect;
  rankNow = kLastPlace;
  if (!data.rankData) return {};
  Ranking ranking = *data.rankData;
  // The stable sort keeps tied rivals in the same order each time the list is shown.
  std::ranges::stable_sort(ranking, std::greater{}, &BubbleCollectRankData::score);
  // A player without points goes behind all rivals, even those at 0. Otherwise the player stands
  // ahead of ties: with 50 against 90, 50 and 50, the place is 2.
  auto place = data.score == 0
                   ? ranking.end()
                   : std::ranges::lower_bound(ranking, data.score, std::greater{}, &BubbleCollectRankData::score);
  // Worked out before the insertion, which may invalidate the iterator.
  rankNow = static_cast<int>(place - ranking.begin()) + 1;
  ranking.insert(place, PlayerEntry(data.score));
  return ranking;
}

}  // namespace popcove
