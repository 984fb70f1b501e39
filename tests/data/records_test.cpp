/*
 * Exercises the saved player records from stored preferences to game-facing calls and back. A test
 * usually writes preferences first, loads the records, changes them through User, Level or Other,
 * and then compares the values in memory, the stored text, the announcements and the logged
 * errors. The order matters: a preference written after loading is not seen until the next load.
 * Later tests cover saves kept under older keys, and damaged values, which should cost as little
 * as possible of what surrounds them.
 */
#include <gmock/gmock.h>

#include <climits>
#include <variant>

#include "core/events/event_bus.h"
#include "core/scenes/global_master.h"
#include "data/records/db.h"
#include "data/store/data_manager.h"
#include "engine/save/prefs.h"
#include "engine/scene/object.h"
#include "support/analytics_lines.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

using namespace testing;
using enum MyItemType;

// Kept at namespace scope so that handlers without captures and the methods of a local struct can
// append to it.
std::string heard;

class RecordsTest : public EngineTest {
 protected:
  static User& Load() {
    EXPECT_TRUE(GlobalMaster::Init());
    return *DB::User_;
  }
  static void Win(int level, int stars) {
    // Changes a copy, because GetLevelInfo hands out the stored object itself: SetLevelInfo must
    // still find the earlier stars there to work out the gain.
    LevelInfo result = *DB::Level_->GetLevelInfo(level);
    result.starCount = stars;
    DB::Level_->SetLevelInfo(level, result);
  }
};

TEST_F(RecordsTest, SpendingIsSavedAnnouncedAndReportedUnlessRefused) {
  Prefs::SetInt("User.items.Gold", 40);
  User& user = Load();
  user.onChangeItemAdd(
      [](MyItemType kind, int count, int change) { heard += fmt::format("{} {} {}", NameOf(kind), count, change); });

  // 40 gold cannot cover 50, so nothing changes. The single announcement and the three report
  // lines below belong to the second call alone.
  EXPECT_FALSE(user.changeItem(Gold, -50, "GoldRevive"));
  EXPECT_TRUE(user.changeItem(Gold, -40, "GoldRevive"));
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Prefs::GetInt("User.items.Gold", -1), 0);
  EXPECT_EQ(heard, "Gold 0 -40");
  EXPECT_THAT(TakeAnalyticsLines(services),
              ElementsAre(R"(product user_set {"GoldNum":0})", R"(product user_add {"MaxGoldUseNum":40})",
                          StartsWith(R"(product Gold_Use {"LevelId":1,"Num":40,"UseWay":"GoldRevive",)")));

  // A change of nothing is still stored, and reported as gold used.
  EXPECT_TRUE(user.changeItem(Gold, 0, "Shop"));
  EXPECT_THAT(TakeAnalyticsLines(services), Contains(StartsWith(R"(product Gold_Use {"LevelId":1,"Num":0,)")));
}

TEST_F(RecordsTest, RewardsScaleCountsButNotItemIds) {
  User& user = Load();
  EEvent::Register(EEventName::AddRedCheckEquip, [](EEvent::Param) { heard += "!"; });
  GlobalMaster::getItemWithAd = true;
  // The factor 2 applies to amounts only: 300 + 100 * 2 gives 500 gold, while 203 is the id of a
  // costume and must not become 406.
  user.addItems({{Gold, 100}, {Cloth, 203}}, 2, "SignIn");
  // Granting an owned costume again leaves one entry for it in the bag and one in the list of new
  // ones.
  user.changeItem(Cloth, 203);

  EXPECT_EQ(user.getItem(Gold), 500);
  EXPECT_EQ(Prefs::GetString("User.bagClothes"), "[201,203]");
  EXPECT_EQ(Prefs::GetString("User.newClothes"), "[203]");
  EXPECT_EQ(heard, "!!");
  // The mark is used up by the grant: the report carries isAd as True, and later rewards start
  // without it.
  EXPECT_FALSE(GlobalMaster::getItemWithAd);
  EXPECT_THAT(TakeAnalyticsLines(services),
              IsSupersetOf({HasSubstr(R"(Gold_Get {"LevelId":1,"Num":200,"GetType":"SignIn","isAd":"True")"),
                            HasSubstr(R"(Item_Get {"ItemId":"Cloth","GetType":"SignIn","ItmeNum":203)")}));
}

TEST_F(RecordsTest, CountsSaturate) {
  User& user = Load();
  // 300 + INT_MAX would overflow an int, so the sum stops at INT_MAX; the doubled bomb reward
  // stops there as well.
  EXPECT_TRUE(user.changeItem(Gold, INT_MAX));
  user.addItems({{Bomb, INT_MAX}}, 2);
  // A negative count is refused and leaves the earlier one in place.
  EXPECT_FALSE(user.setItem(Gold, INT_MIN));
  EXPECT_EQ(user.getItem(Gold), INT_MAX);
  EXPECT_EQ(user.getItem(Bomb), INT_MAX);
}

TEST_F(RecordsTest, UnlimitedLivesMakeLivesFreeAndLeaveNoTimeBehind) {
  User& user = Load();
  // The amount is in minutes: the clock of the test stands at 12:00:00, so 60 ends at 13:00:00.
  user.changeItem(EnergyInfinite, 60);
  EXPECT_EQ(user.EnergyInfiniteTime(), "2025/03/10 13:00:00");
  // The call succeeds, as a level may be started, but the five lives are not touched.
  EXPECT_TRUE(user.changeItem(Energy, -1));
  EXPECT_EQ(user.getItem(Energy), 5);

  user.EnergyInfiniteTime("");
  EXPECT_FALSE(user.IsEnergyInfinite());
  // Clearing writes an empty text and does not remove the key, otherwise the default would come
  // back.
  EXPECT_EQ(Prefs::GetString("User.energyInfiniteTime", "absent"), "");
}

TEST_F(RecordsTest, DamagedValuesCountAsAbsent) {
  for (const char* key : {"User.physicalTime", "User.energyInfiniteTime", "Other.signInTime", "Other.offlineTime"}) {
    Prefs::SetString(key, "31/31/31");
  }
  Prefs::SetInt("User.items.Gold", -7);
  Prefs::SetString("Level.levelInfoData", R"({"l1":null,"l2":{"starCount":2}})");
  User& user = Load();

  // Joining the three texts checks at once that each is empty.
  EXPECT_EQ(user.PhysicalTime() + user.EnergyInfiniteTime() + DB::Other_->SignInTime(), "");
  // This date starts at the present moment, so a damaged one falls back to that and not to an
  // empty text.
  EXPECT_EQ(DB::Other_->OfflineTime(), "2025/03/10 12:00:00");
  // A negative count reads as 0, not as the 300 of a new player.
  EXPECT_EQ(user.getItem(Gold), 0);
  EXPECT_EQ(DB::Level_->GetLevelInfo(1)->starCount, LevelInfo::kNoResult);
  EXPECT_EQ(DB::Level_->GetLevelInfo(2)->starCount, 2);
}

TEST_F(RecordsTest, AWorseReplayKeepsTheBestStars) {
  User& user = Load();
  for (int stars : {3, 1, 3}) {
    Win(5, stars);
    EXPECT_EQ(Prefs::GetString("Level.levelInfoData"),
              R"({"l5":{"starCount":3,"isGetRewards":0,"isBoxRewards":0,"isShowEmoji":0}})");
  }
  // Only an improvement is credited: 3 for the first win, then nothing for 1 and nothing for the
  // second 3.
  EXPECT_EQ(user.getItem(Star), 3);
}

TEST_F(RecordsTest, ALevelWithARewardButNoResultCreditsItsStarsExactly) {
  User& user = Load();
  Level& level = *DB::Level_;
  std::shared_ptr<LevelInfo> onNode = level.GetLevelInfo(5);
  // The entry now exists with a reward flag but still holds kNoResult as its stars.
  onNode->isGetRewards = 1;
  level.SetLevelInfo(5, onNode);
  EXPECT_EQ(level.GetLevelInfo(5), onNode);

  Win(5, 2);
  // The gain is counted from zero stars; kNoResult must not enter the subtraction.
  EXPECT_EQ(user.getItem(Star), 2);
  EXPECT_EQ(level.starChangeBeforCount, 0);

  level.ResetLevelRewardInfo(5, -100);
  // The repeat takes nothing: 300 - 100 leaves 200, not 100.
  level.ResetLevelRewardInfo(5, -100);
  EXPECT_EQ(user.getItem(Gold), 200);
}

TEST_F(RecordsTest, TheMapPlaysEachStepOnce) {
  struct Node : IMapNode {
    void Show() override { heard += "show "; }
    void OpenStarPanel(bool) override { heard += "panel "; }
  };
  Load();
  Level& level = *DB::Level_;
  level.OnStarChangePlay.Add([](int id) { heard += fmt::format("stars{} ", id); });
  // The node, the autoplay flag and the new stars are all pending before the first step is asked
  // for.
  level.beforeMaxNode = Object::Create("Node").Add<Node>();
  level.isNeedAutoPlay = true;
  Win(5, 1);

  level.DoMaxLevelChangeMove(6);
  for (int i = 0; i < 2; ++i) {
    level.DoStarChange();
    level.DoAutoPlay();
  }
  // The second round of the loop adds nothing, so pending steps are cleared once they have been
  // played.
  EXPECT_EQ(heard, "show stars5 panel ");
}

// Each counter of Other, the key that earlier versions kept it under, a value there, what the field makes of it, and
// where the field starts on a fresh install.
struct OlderCounter {
  const char* key;
  const char* field;
  Prefs::Value older;
  Json taken;
  Json fresh;
};
// Some rows hold an edge case. Whole numbers other than 0 become true, even 2 and -1. The stored 0
// of FailAdGetGoldTimes counts as a value and wins over the initial 10. Dates are taken as they
// are written, with dashes or slashes.
const OlderCounter kOlderCounters[] = {
    {"LoginTime", "loginTime", "2024-05-06 07:08:09", "2024-05-06 07:08:09", "2025-03-10 12:00:00"},
    {"LastLogin", "lastLogin", "2025/03/09 08:00:00", "2025/03/09 08:00:00", "2025/03/10 12:00:00"},
    {"PlayDays", "playDays", 9, 9, 1},
    {"MaxLevel", "maxLevel", 12, 12, 1},
    {"OpenLevel", "openLevel", 11, 11, 1},
    {"OpenNum", "openNum", 40, 40, 0},
    {"OFFLINE_TIME", "offlineTime", "2025/03/09 23:00:00", "2025/03/09 23:00:00", "2025/03/10 12:00:00"},
    {"PigBankGold", "pigBankGold", 700, 700, 0},
    {"Player_DifficultyLevel", "playerDifficultyLevel", 4.5f, 4.5f, 0.0f},
    {"SignIn_Day", "signInDay", 4, 4, 0},
    {"SignIn_Received", "signInReceived", 2, true, false},
    {"SignIn_Show", "signInShow", -1, true, false},
    {"SignIn_Time", "signInTime", "2025/03/09 00:00:00", "2025/03/09 00:00:00", ""},
    {"Turntable_Num", "turntableNum", 3, 3, 0},
    {"Turntable_Time", "turntableTime", "2025/03/08 00:00:00", "2025/03/08 00:00:00", ""},
    {"Won", "won", 1, true, false},
    {"FailAdGetGoldTimes", "failAdGetGoldTimes", 0, 0, 10},
    {"FreeGoldCount", "freeGoldCount", 2, 2, 0},
    {"FreeGoldFreshTime", "freeGoldFreshTime", "2025/03/07 00:00:00", "2025/03/07 00:00:00", ""},
    {"FreeGoldMaxGetGift", "freeGoldMaxGetGift", 5, true, false},
    {"Get_Photo_Count", "getPhotoCount", 6, 6, 0},
    {"Get_Chip_Count", "getChipCount", 8, 8, 0},
};

// Stores the value under its own type, so that loading meets an int, a float or a text just as the
// table gives it.
void SetPreference(const std::string& key, const Prefs::Value& value) {
  if (const int* number = std::get_if<int>(&value)) return Prefs::SetInt(key, *number);
  if (const float* number = std::get_if<float>(&value)) return Prefs::SetFloat(key, *number);
  Prefs::SetString(key, std::get<std::string>(value));
}

// Encoding to Json lets one table compare numbers, flags and texts alike.
Json FieldOfOther(const char* name) { return DB::Other_->FindField(name)->Encode(); }

TEST_F(RecordsTest, AFreshInstallStartsFromTheInitialValuesAndWritesNothing) {
  DB::Init();
  DataManager::I().LoadData();
  for (const OlderCounter& counter : kOlderCounters) {
    EXPECT_EQ(FieldOfOther(counter.field), counter.fresh) << counter.field;
    // Initial values live in memory only; loading alone must not create keys.
    EXPECT_FALSE(Prefs::HasKey(std::string("Other.") + counter.field)) << counter.field;
  }
  const User& user = *DB::User_;
  EXPECT_EQ(DumpJson(user.Items()),
            R"({"Gold":300,"Bomb":3,"Rainbow":3,"Lighting":3,"Beam":0,"RemoveAd":0,"Energy":5,"Star":0,"Shield":0,)"
            R"("Slot":10,"EnergyInfinite":0})");
  EXPECT_EQ(fmt::format("{} {} {}", user.Cloth(), user.Launcher(), user.Head()), "201 301 401");
  EXPECT_EQ(user.BagClothes.ToString() + user.BagLaunchers.ToString() + user.BagHeads.ToString(), "[201][301][401]");
  // Counts cannot be negative, so a sum of 0 means that all three lists are empty.
  EXPECT_EQ(user.NewClothes.Count() + user.NewLaunchers.Count() + user.NewHeads.Count(), 0);
}

TEST_F(RecordsTest, EveryOlderCounterIsWhereItsFieldStartsAndStaysWhereItIs) {
  for (const OlderCounter& counter : kOlderCounters) SetPreference(counter.key, counter.older);
  // Damaged dates of the record's own fall back to the older ones.
  Prefs::SetString("Other.offlineTime", "31/31/31");
  Prefs::SetString("Other.signInTime", "soon");
  DB::Init();
  DataManager::I().LoadData();
  for (const OlderCounter& counter : kOlderCounters) {
    EXPECT_EQ(FieldOfOther(counter.field), counter.taken) << counter.field;
    // Reading an older counter neither removes nor rewrites it.
    EXPECT_EQ(Prefs::Get(counter.key), counter.older) << counter.key;
  }
}

TEST_F(RecordsTest, OlderSavesAreTakenOver) {
  Prefs::SetString("KEY_DBUSER", R"({"items":{"Gold":45,"Energy":4},"physicalTime":null,"name":"abc"})");
  Prefs::SetString("LevelMapInfos", R"({"l1":{"starCount":3}})");
  Prefs::SetInt("MaxLevel", 12);
  Prefs::SetInt("Won", 2);
  Prefs::SetInt("OpenLevel", 11);
  // The record's own key wins over the older one, so the 9 is expected below and not the 11.
  Prefs::SetInt("Other.openLevel", 9);
  User& user = Load();

  EXPECT_FALSE(Prefs::HasKey("KEY_DBUSER") || Prefs::HasKey("LevelMapInfos"));
  // As at the next start, with the older texts gone.
  DataManager::I().InitLocalDataAll();
  DataManager::I().LoadData();
  // Gold from the older save is multiplied by ten, 45 to 450, and lives are not. The second load
  // must not multiply again, which would give 4500.
  EXPECT_EQ(user.getItem(Gold), 450);
  EXPECT_EQ(user.getItem(Energy), 4);
  // The older save has no entry for this, so the initial count stays.
  EXPECT_EQ(user.getItem(Slot), 10);
  EXPECT_EQ(user.Name(), "abc");
  EXPECT_EQ(DB::Level_->GetLevelInfo(1)->starCount, 3);
  EXPECT_EQ(DB::Other_->MaxLevel(), 12);
  EXPECT_EQ(DB::Other_->OpenLevel(), 9);
  EXPECT_TRUE(DB::Other_->Won());
}

// A win always leaves the next level open, also when the open level is an older one being replayed.
TEST_F(RecordsTest, ALostHighestLevelIsTheOneAfterTheHighestWon) {
  Load();
  struct Case {
    const char* levels;
    int open;
    int best;
  };
  // The answer is the highest level with stars plus one, capped at 300. In the second case level 2
  // has a reward but no stars and so does not count; in the third the open level 7 is ignored.
  for (auto [levels, open, best] : {Case{R"({"l1":{"starCount":2},"l3":{"starCount":1}})", 3, 4},
                                    Case{R"({"l1":{"starCount":2},"l2":{"isGetRewards":1}})", 1, 2}, Case{"{}", 7, 1},
                                    Case{R"({"l299":{"starCount":3},"l300":{"starCount":3}})", 12, 300},
                                    Case{R"({"l99999":{"starCount":3}})", 2, 300}}) {
    Prefs::SetString("Level.levelInfoData", levels);
    Prefs::SetInt("Other.openLevel", open);
    // A text where a number belongs makes the highest level unreadable, which forces it to be
    // worked out from the wins.
    Prefs::SetString("Other.maxLevel", "seven");
    DataManager::I().InitLocalDataAll();
    DataManager::I().LoadData();
    EXPECT_EQ(DB::Other_->MaxLevel(), best) << levels << " open " << open;
  }
}

// A level's entry that cannot be read costs that level alone: the next win saves the whole map, which would otherwise
// lose every other level's stars and rewards, and pay them again.
TEST_F(RecordsTest, ADamagedLevelEntryCostsOnlyItself) {
  Prefs::SetString("Level.levelInfoData",
                   R"({"l1":{"starCount":3,"isGetRewards":1},"l2":{"starCount":"x"},"l3":7,"l4":{"starCount":2}})");
  Prefs::SetInt("User.items.Star", 5);
  User& user = Load();
  // The message names the innermost place that failed, yet the whole of l2 is left out, not just
  // its stars.
  EXPECT_THAT(Log::TakeErrors(), ElementsAre("Level.levelInfoData: left out l2.starCount: expected a whole number",
                                             "Level.levelInfoData: left out l3: expected an object"));

  Win(1, 3);
  Win(5, 1);
  EXPECT_EQ(Prefs::GetString("Level.levelInfoData"),
            R"({"l1":{"starCount":3,"isGetRewards":1,"isBoxRewards":0,"isShowEmoji":0},)"
            R"("l4":{"starCount":2,"isGetRewards":0,"isBoxRewards":0,"isShowEmoji":0},)"
            R"("l5":{"starCount":1,"isGetRewards":0,"isBoxRewards":0,"isShowEmoji":0}})");
  // Level 1 already had three stars and adds none; level 5 adds one to the stored 5.
  EXPECT_EQ(user.getItem(Star), 6);
}

// Null in a map or list is no value: not 0 gold, nor a costume 0.
TEST_F(RecordsTest, ANullInsideAValueKeepsWhatWasThere) {
  Prefs::SetString("KEY_DBUSER", R"({"items":{"Gold":null,"Bomb":7},"name":"abc"})");
  Prefs::SetString("User.bagClothes", "[201,null,203]");
  User& user = Load();
  // The initial 300 stays as it is: the factor ten applies to gold found in the older save, and
  // null is none.
  EXPECT_EQ(user.getItem(Gold), 300);
  EXPECT_EQ(user.getItem(Bomb), 7);
  EXPECT_THAT(user.BagClothes(), ElementsAre(201, 203));
  // Nulls do not make the save unreadable, so it still counts as taken over and its key goes.
  EXPECT_FALSE(Prefs::HasKey("KEY_DBUSER"));
}

// What this version does not know is left out of the older save, not the rest with it.
TEST_F(RecordsTest, AnOlderSaveIsTakenOverWithoutWhatThisVersionDoesNotKnow) {
  Prefs::SetString("KEY_DBUSER", R"({"items":{"Gold":45,"Diamond":5,"Energy":4},"name":"abc"})");
  User& user = Load();
  EXPECT_THAT(Log::TakeErrors(), ElementsAre("KEY_DBUSER: left out items.Diamond: expected a known key"));
  EXPECT_FALSE(Prefs::HasKey("KEY_DBUSER"));

  DataManager::I().InitLocalDataAll();
  DataManager::I().LoadData();
  EXPECT_EQ(user.getItem(Gold), 450);
  EXPECT_EQ(user.getItem(Energy), 4);
  EXPECT_EQ(user.Name(), "abc");
  // Without the older key there is nothing left to complain about on the second load.
  EXPECT_THAT(Log::TakeErrors(), IsEmpty()) << "taken over once";
}

// An older save of nothing is passed over without a word, and takes nothing away.
TEST_F(RecordsTest, AnOlderSaveOfNullIsPassedOver) {
  Prefs::SetString("KEY_DBUSER", "null");
  Prefs::SetString("LevelMapInfos", "null");
  Prefs::SetString("Level.levelInfoData", R"({"l1":{"starCount":3}})");
  Prefs::SetInt("User.items.Gold", 50);
  // Neither the 50 gold nor the stars of level 1 may give way to initial values.
  EXPECT_EQ(Load().getItem(Gold), 50);
  EXPECT_EQ(DB::Level_->GetLevelInfo(1)->starCount, 3);
  EXPECT_THAT(Log::TakeErrors(), IsEmpty());
}

TEST_F(RecordsTest, AnOlderSaveThatIsPartlyUnreadableChangesNothing) {
  // The name has the wrong type, and that refuses the whole text, including its readable gold. An
  // unknown key, by contrast, is merely skipped.
  Prefs::SetString("KEY_DBUSER", R"({"items":{"Gold":1},"name":7})");
  Prefs::SetString("LevelMapInfos", "{");
  Prefs::SetInt("User.items.Gold", 999);

  EXPECT_EQ(Load().getItem(Gold), 999);
  // The older texts stay where they are, so nothing in them is lost by the refusal.
  EXPECT_TRUE(Prefs::HasKey("KEY_DBUSER") && Prefs::HasKey("LevelMapInfos"));
  EXPECT_THAT(Log::TakeErrors(), SizeIs(2));
}

}  // namespace
}  // namespace popcove
