/*
 * Answers from the config tables which buildings an island has, what the next step costs, what a
 * raid pays and what a made-up neighbour owns. A purchase takes two steps: OfferFor() works out
 * the step, its price and its result without changing anything, and TakeOffer() charges the user
 * and applies that result. The grouped buildings and the last island's number are worked out once
 * and kept for the run.
 */
#include "homeland/island/island_rules.h"

#include "core/util/string_extend.h"
#include "core/util/tagged_log.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "homeland/config/data_cfg_homeland.h"
#include "homeland/island/island_store.h"

namespace popcove {
namespace {

using enum IslandBuildingState;

constexpr int kUnlistedAttackReward = 100;

// The answer points into the table itself and is not a copy, so it must not outlive the table.
template <class Row>
const Row* FindRow(const OrderedMap<int, Row>& rows, int key, std::string_view complaint) {
  const Row* row = rows.Find(key);
  if (!row) GGLog::ins().LogError(fmt::format("{}{}", complaint, key));
  return row;
}

// Random::Range leaves out its upper end, so the size can be passed as it is and the index stays
// inside the list.
template <class Row>
const Row* RandomRow(const std::vector<Row>& rows) {
  return rows.empty() ? nullptr : &rows[Random::Range(0, static_cast<int>(rows.size()))];
}

// "100|200"
int DrawFrom(std::string_view range) {
  // "100|200" draws from 100 to 199, since the upper end is left out. An empty list of ends gives
  // 0.
  const std::vector<int> ends = Utils::strSplit2Int(range, '|');
  return ends.empty() ? 0 : Random::Range(ends.front(), ends.back());
}

// "1,3|2,5"
OrderedMap<int, int> LevelsByBuilding(std::string_view pairs) {
  OrderedMap<int, int> levels;
  if (pairs.empty()) return levels;
  // "1,3|2,5" puts building 1 at level 3 and building 2 at level 5. If a building is listed twice,
  // the last pair wins.
  for (const std::vector<int>& pair : StringExtend::ToInt(pairs, 2, '|', ',')) levels[pair[0]] = pair[1];
  return levels;
}

}  // namespace

const OrderedMap<int, DataManagerIsland::Buildings>& DataManagerIsland::cfgAllIslandBuilding() {
  // Grouped on the first call and then kept, so pointers to its rows stay valid. Of two rows with
  // the same island and building, the later one counts.
  static const OrderedMap<int, Buildings> islands = [] {
    OrderedMap<int, Buildings> grouped;
    for (const cf_island_building& row : DataCfgHomeland::cf_island_buildingList())
      grouped[row.islandId][row.buildingId] = row;
    return grouped;
  }();
  return islands;
}

const cf_hmld_island* DataManagerIsland::getIslandCfg(int islandId) {
  return FindRow(DataCfgHomeland::cf_hmld_islandDic(), islandId, "getIslandCfg no data islandId:");
}

const DataManagerIsland::Buildings* DataManagerIsland::getIslandBuildings(int islandId) {
  return FindRow(cfgAllIslandBuilding(), islandId, "getIslandBuildings no data islandId:");
}

const cf_island_building* DataManagerIsland::getBuildingCfg(int islandId, int buildingId) {
  const Buildings* buildings = getIslandBuildings(islandId);
  return buildings ? FindRow(*buildings, buildingId, "no contain build id:") : nullptr;
}

std::vector<int> DataManagerIsland::getIslandDefaultBuildings(int islandId) {
  std::vector<int> free;
  const Buildings* buildings = getIslandBuildings(islandId);
  if (!buildings) return free;
  for (const auto& [buildingId, cfg] : *buildings) {
    // With upgradeCosts "0|50|80" the building is free from the start, with "20|50" it has to be
    // bought.
    if (getBuildingCost(cfg, Normal, 0) == 0) free.push_back(buildingId);
  }
  Log::Info("getDefaultBuilding count:{}", free.size());
  return free;
}

int DataManagerIsland::getBuildingMaxLevel(int islandId, int buildingId, IslandBuildingState state) {
  const cf_island_building* cfg = getBuildingCfg(islandId, buildingId);
  if (!cfg) return 0;
  return state == Normal ? cfg->maxLv : cfg->maxDamageLv;
}

int DataManagerIsland::islandMax() {
  // 0 means not yet worked out. An empty table leaves it at 0, so the next call searches again.
  static int last = 0;
  if (last != 0) return last;
  for (const auto& [islandId, row] : DataCfgHomeland::cf_hmld_islandDic()) last = std::max(last, islandId);
  return last;
}

std::vector<int> DataManagerIsland::getBuildingCostArr(const cf_island_building& cfg, IslandBuildingState state) {
  const std::string& text = state == Normal ? cfg.upgradeCosts : cfg.recoverCosts;
  std::vector<int> costs;
  for (std::string_view entry : Split(text, '|')) {
    const std::optional<int> cost = ParseInt(entry);
    if (!cost) GGLog::ins().LogError("getBuildingCostArr invalid costStr:" + text);
    // An unreadable entry still takes its place as 0, because a cost is found by its position and
    // the later ones must not move up.
    costs.push_back(cost.value_or(0));
  }
  return costs;
}

int DataManagerIsland::getBuildingCost(const cf_island_building& cfg, IslandBuildingState state, int level) {
  if (state == Damage && level <= 0) return 0;
  // Upgrade costs start at the empty plot, repair costs at damage level 1. With "0|50|80", going
  // from level 1 to 2 costs costs[1], 50; with "10|30", repairing damage level 2 also reads
  // costs[1], 30.
  const int index = state == Damage ? level - 1 : level;
  const std::vector<int> costs = getBuildingCostArr(cfg, state);
  if (index >= 0 && index < std::ssize(costs)) return costs[index];
  GGLog::ins().LogError(fmt::format("[[error]] level cfg id: {} maxLv: {} maxDamageLv: {} state: {} level: {}",
                                    cfg.buildingId, cfg.maxLv, cfg.maxDamageLv, NameOf(state), index));
  return 0;
}

BuildingOffer DataManagerIsland::OfferFor(const IslandData& island, const cf_island_building& cfg) {
  using enum BuildingOffer::Kind;
  const IslandBuildingData* now = island.findBuildingData(cfg.buildingId);
  if (!now) return {Build, getBuildingCost(cfg, Normal, 0), {cfg.buildingId, 1}};
  // Damage is checked before the top level, so a building has to be repaired before it can be
  // upgraded, and one at its top level can still be repaired. A repair keeps the level.
  if (now->IsDamaged()) return {Repair, getBuildingCost(cfg, Damage, now->levelDamage), {now->id, now->level}};
  if (now->level >= cfg.maxLv) return {};
  return {Upgrade, getBuildingCost(cfg, Normal, now->level), {now->id, now->level + 1}};
}

bool DataManagerIsland::TakeOffer(const BuildingOffer& offer, Homeland::UserData& user, IslandData& island) {
  // The coins go first, and the building changes only if they were taken. The last argument makes
  // the store repeat the payment in the inventory.
  if (!offer.IsOpenTo(user) || !user.changeItem(ItemType::Coin, -offer.price, true)) return false;
  island.setBuildingDataState(offer.result.id, Normal, offer.result.level);
  return true;
}

int DataManagerIsland::getAttackReward(int islandId, bool isDefense) {
  const cf_island_rewardAttack* row = DataCfgHomeland::cf_island_rewardAttackDic().Find(islandId);
  if (!row) return kUnlistedAttackReward;
  return DrawFrom(isDefense ? row->defenseCoinRange : row->attackCoinRange);
}

std::array<IslandItems, DataManagerIsland::kHoleCount> DataManagerIsland::getBuildHoleReward(int coin) {
  auto coins = [](int count) { return IslandItems{{ItemType::Coin, count}}; };
  // 90 coins split into 60, 15, 15 and an empty hole. Division rounds down, so 100 gives 66, 16
  // and 16, and the shares never exceed the coins held. Multiplying before dividing keeps the
  // large share exact to the coin.
  return {coins(coin * 2 / 3), coins(coin / 6), coins(coin / 6), IslandItems()};
}

std::string DataManagerIsland::RandomNeighbourName() {
  const cf_island_robotNames* row = RandomRow(DataCfgHomeland::cf_island_robotNamesList());
  return row ? row->name : std::string();
}

std::shared_ptr<IslandData> DataManagerIsland::getRobotIslandData(std::shared_ptr<Homeland::UserData>& userData) {
  // The caller's pointer is replaced at once, so it holds a new user even when the answer is null.
  userData = std::make_shared<Homeland::UserData>();
  userData->name = RandomNeighbourName();
  const cf_island_robotBuilding* pattern = RandomRow(DataCfgHomeland::cf_island_robotBuildingList());
  if (!pattern) return nullptr;
  userData->items = {{ItemType::Shield, pattern->shieldCount}, {ItemType::Coin, DrawFrom(pattern->coinRange)}};

  const std::shared_ptr<IslandData> own = DBIsland::ins().getNewestIslandData();
  if (!own) return nullptr;
  // The offset is -1, 0 or 1, and the result is kept between 1 and the last island. A player on
  // island 1 therefore meets neighbours on island 1 or 2.
  auto island = std::make_shared<IslandData>(std::max(1, std::min(own->islandId + Range(-1, 2), islandMax())));

  const OrderedMap<int, int> damage = LevelsByBuilding(pattern->buildingsDamage);
  for (auto [buildingId, level] : LevelsByBuilding(pattern->buildingsNormal)) {
    // A building that the damage list leaves out gets 0 and stands undamaged. Damage listed for a
    // building missing from the normal list has no effect.
    const int levelDamage = damage.Get(buildingId);
    island->buildingDatas.push_back({buildingId, level, levelDamage, levelDamage != 0 ? Damage : Normal});
  }
  if (island->buildingDatas.empty())
    GGLog::ins().LogError(fmt::format("getNeighborDB no building with cfg id:{}", pattern->id));
  return island;
}

int DataManagerIsland::Range(int min, int max) { return Random::Range(min, max); }

}  // namespace popcove
