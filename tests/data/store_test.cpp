/*
 * Drives the store with a small record of its own, from a change to a field through the preference
 * it is written to and back by loading. It covers the stored form of each kind of value, what
 * happens to damaged values, and the fields that are not stored or not deleted.
 */
#include <gmock/gmock.h>

#include "data/store/data_manager.h"
#include "engine/save/prefs.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

using testing::ElementsAre;

struct Garden : DBRecord {
  // InitData is final, so calling it from the constructor runs this very version, after the fields
  // below have been built.
  Garden() { InitData(); }
  void InitData() final {
    Water.Value() = 3;
    Seeds.Value() = {1};
  }

  DBValue<int> Water{this, "water"};
  DBValue<float> Sun{this, "sun"};
  DBValue<bool> Open{this, "open"};
  DBValue<std::string> Owner{this, "owner", {.kStore = DBStoreType::Permanent}};
  DBValue<int> Mood{this, "mood", {.kStore = DBStoreType::None}};
  DBList<int> Seeds{this, "seeds"};
};

struct Seedling {
  int height = 1;
  std::string name = "fern";
  JSON_FIELDS(height, name)
};

TEST(SetValueTest, SetsANamedFieldOnlyWhenTheValueFitsIt) {
  Seedling plant;
  IAssembleDB::SetValue(plant, "height", 4);
  IAssembleDB::SetValue(plant, "name", "moss");
  EXPECT_EQ(plant.height, 4);
  EXPECT_EQ(plant.name, "moss");

  IAssembleDB::SetValue(plant, "width", 9);     // no such field
  IAssembleDB::SetValue(plant, "height", 2.5);  // would be cut to 2
  IAssembleDB::SetValue(plant, "name", 7);      // of another kind
  EXPECT_EQ(plant.height, 4);
  EXPECT_EQ(plant.name, "moss");
}

class StoreTest : public EngineTest {
 protected:
  DataManager& manager = DataManager::I();
  Garden& garden = manager.Create<Garden>("Garden");
};

TEST_F(StoreTest, EachChangeIsSavedInItsOwnFormAndReadBack) {
  garden.Water(7);
  garden.Sun(2);
  garden.Open(true);
  garden.Owner("12");
  garden.Mood(1);
  garden.Seeds.Add(5);
  // The false holds back the save: 6 is in the list in memory, but the stored text stays at [1,5].
  garden.Seeds.Add(6, false);
  // The record has no field of this name, so nothing is written.
  garden.Ass->Save("weeds.first", 1);

  using Value = Prefs::Value;
  EXPECT_EQ(Prefs::Get("Garden.water"), Value(7));
  EXPECT_EQ(Prefs::Get("Garden.sun"), Value(2.0f));
  EXPECT_EQ(Prefs::Get("Garden.open"), Value(1));
  EXPECT_EQ(Prefs::Get("Garden.owner"), Value("12"));
  EXPECT_EQ(Prefs::Get("Garden.seeds"), Value("[1,5]"));
  EXPECT_FALSE(Prefs::HasKey("Garden.mood"));
  EXPECT_FALSE(Prefs::HasKey("Garden.weeds"));

  // A new record takes the place of the old one, so the values checked below can only come from
  // the preferences. From here on garden still names the replaced record; read through loaded.
  garden.Ass->SetData(garden.Ass->Create());
  manager.LoadData();
  const auto& loaded = static_cast<Garden&>((*manager.DictCls().Find("Garden"))->GetData());
  EXPECT_EQ(loaded.Water(), 7);
  EXPECT_EQ(loaded.Sun(), 2);
  EXPECT_TRUE(loaded.Open());
  EXPECT_EQ(loaded.Owner(), "12");
  EXPECT_THAT(loaded.Seeds(), ElementsAre(1, 5));
}

TEST_F(StoreTest, AListIsSavedWholeByEveryChangeThatMayBeSaved) {
  garden.Seeds.Add(6, false);
  // The whole list is written, which also brings out the 6 that was held back before.
  garden.Seeds.Remove(9);  // not there, and saved all the same
  EXPECT_EQ(Prefs::GetString("Garden.seeds"), "[1,6]");
  garden.Seeds.Set({2, 3}, false);
  // Memory holds [2,3] at this point, unsaved; replacing item 0 stores [4,3].
  garden.Seeds.Item(0, 4);  // always saved
  EXPECT_EQ(Prefs::GetString("Garden.seeds"), "[4,3]");
}

TEST_F(StoreTest, DamagedValuesLeaveTheInitialOnes) {
  // A flag is stored as 0 or 1, so 2 counts as damaged and the initial false stays.
  Prefs::SetInt("Garden.open", 2);
  for (const char* text : {"null", "[4,", "{}", ""}) {
    Prefs::SetString("Garden.seeds", text);
    manager.LoadData();
    EXPECT_THAT(garden.Seeds(), ElementsAre(1)) << text;
  }
  EXPECT_EQ(garden.Water(), 3);
  EXPECT_FALSE(garden.Open());
}

// One damaged entry costs only itself, and says so under the key; a null is no entry at all.
TEST_F(StoreTest, AnEntryThatCannotBeReadIsLeftOutByItself) {
  Prefs::SetString("Garden.seeds", R"([4,"x",null,6])");
  manager.LoadData();
  EXPECT_THAT(garden.Seeds(), ElementsAre(4, 6));
  EXPECT_THAT(Log::TakeErrors(), ElementsAre("Garden.seeds: left out [1]: expected a whole number"));
}

TEST_F(StoreTest, DeletingSparesPermanentFields) {
  // Writes the untouched initial values too, so that there is something to delete.
  manager.WriteLocalDataAll();
  EXPECT_EQ(Prefs::GetInt("Garden.water"), 3);
  manager.DelLocalDataAll();
  EXPECT_FALSE(Prefs::HasKey("Garden.water"));
  EXPECT_TRUE(Prefs::HasKey("Garden.owner"));
}

}  // namespace
}  // namespace popcove
