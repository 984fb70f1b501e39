// Earlier versions kept the user and the level results as one JSON text each. They are converted once and deleted.
#include "core/util/saturate.h"
#include "data/records/level.h"
#include "data/records/user.h"
#include "engine/base/log.h"
#include "engine/save/prefs.h"

namespace popcove {
namespace {

constexpr const char* kOlderUserKey = "KEY_DBUSER";
constexpr const char* kOlderLevelsKey = "LevelMapInfos";
// What one of the older coins is worth now.
constexpr int kGoldRate = 10;

struct OlderUserData {
  OrderedMap<MyItemType, int> items;
  std::string physicalTime;
  std::string energyInfiniteTime;
  std::string name;
  JSON_FIELDS(items, physicalTime, energyInfiniteTime, name)
};

// All of it is read before anything is written: a text that cannot be read stays where it is and changes nothing, to
// be tried again at the next start. One that is just null holds nothing to take over, and is passed over. An entry of
// a list or map that cannot be read, such as a kind of item that this version does not know, is left out by itself and
// said in the log: it would otherwise keep all the rest from ever arriving.
template <class T>
std::optional<T> TakeOlderSave(const char* key) {
  if (!Prefs::HasKey(key)) return std::nullopt;
  std::string error;
  std::optional<Json> json = Json::Parse(Prefs::GetString(key), &error);
  if (json && json->IsNull()) return std::nullopt;
  T save{};
  std::vector<std::string> dropped;
  if (!json || !SalvageJson(*json, save, dropped, &error)) {
    Log::Error("{}: {}", key, error);
    return std::nullopt;
  }
  for (const std::string& entry : dropped) Log::Error("{}: {}", key, entry);
  Prefs::DeleteKey(key);
  return save;
}

}  // namespace

void IUser::TakeOverOlderSave() {
  std::optional<OlderUserData> older = TakeOlderSave<OlderUserData>(kOlderUserKey);
  if (!older) return;

  for (auto [kind, count] : older->items) {
    Items.Value()[kind] = kind == MyItemType::Gold ? SaturatedProduct(count, kGoldRate) : count;
    Prefs::SetInt(ItemKey(kind), Items().Get(kind));
  }
  // The record has no store yet.
  auto takeOver = [](DBValue<std::string>& field, const std::string& text) {
    field.Value() = text;
    Prefs::SetString(std::string("User.") + field.Name(), text);
  };
  takeOver(PhysicalTime, older->physicalTime);
  takeOver(energyInfiniteTime, older->energyInfiniteTime);
  takeOver(Name, older->name);
}

void ILevel::TakeOverOlderSave() {
  std::optional<LevelInfoMap> older = TakeOlderSave<LevelInfoMap>(kOlderLevelsKey);
  if (!older) return;
  LevelInfoData.Value() = std::move(*older);
  Prefs::SetString("Level.levelInfoData", DumpJson(LevelInfoData()));
}

}  // namespace popcove
