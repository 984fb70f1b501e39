/*
 * Checks the relic collection from two sides: rule functions are called directly on the shared
 * album record, and the screens are driven by play scripts that tap, wait and check popups or
 * texts. The main fixture launches the game in its constructor, so the record and the tables exist
 * before a test body touches them. Tests put pieces in through the album or the draw functions and
 * then read piece counts, the reward queue or widget states. The map arrow test runs per screen
 * size and writes its saved values before it launches, while the speed-up price needs no fixture.
 */
#include <set>

#include "core/util/utils.h"
#include "data/records/db.h"
#include "engine/widgets/button.h"
#include "homeland/config/data_cfg_homeland.h"
#include "homeland/relics/album.h"
#include "homeland/relics/relic_rules.h"
#include "homeland/relics/relic_widgets.h"
#include "homeland/relics/reveal_popup.h"
#include "homeland/relics/speed_up_popup.h"
#include "support/play_test.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

class RelicsTest : public PlayTest {
 protected:
  RelicsTest() { Play("launch main\nwait 1"); }

  static Ancient& Album() { return *DB::Ancient_; }
  static AncientData& Relic(int id) { return *Album().getAncientData(id); }
};

TEST_F(RelicsTest, EveryFindHasOneRelicAndAPicture) {
  std::set<int> seen;
  for (const auto& [id, cfg] : DataCfgHomeland::cf_ancientDic()) {
    for (auto [list, weights, count] : {std::tuple{cfg.chips, cfg.chipProbability, cfg.chipCount},
                                        std::tuple{cfg.photos, cfg.photoProbability, cfg.photoCount}}) {
      // The list, the weights and the count come from separate table columns and must agree in
      // content and order. Weights of "1,100|2,100" give the ids {1, 2}, so the list has to read
      // "1|2" and the count has to be 2.
      const std::vector<int> finds = Utils::strSplit2Int(list, '|');
      std::vector<int> droppable;
      for (std::string_view entry : Split(weights, '|')) droppable.push_back(Utils::strSplit2Int(entry, ',')[0]);
      EXPECT_EQ(droppable, finds);
      EXPECT_EQ(std::ssize(finds), count);
      // The set spans all relics and both kinds of find, so an id used twice anywhere makes the
      // insert return false.
      for (int find : finds) EXPECT_TRUE(seen.insert(find).second && RelicFindPicture(find)) << find;
    }
  }
}

TEST_F(RelicsTest, CompletingASetLeavesTheSurplusToSpend) {
  // Without 104 the set is incomplete, so the spares of 102 may not be spent yet. Once 104
  // arrives, one of each piece is used up: 102 goes from 3 to 2, and the pieces that reach 0 leave
  // no entry.
  for (int piece : {101, 102, 102, 102, 103}) Album().addChipOrPhoto(piece);
  EXPECT_FALSE(Album().useOverChips(Relic(1)));
  Album().addChipOrPhoto(104);
  EXPECT_TRUE(Relic(1).isChipFinish);
  EXPECT_EQ(Relic(1).chips, (AncientData::Counts{{"s102", 2}}));

  // The red marks are cleared first, so any news seen afterwards could come only from the spare
  // 103 added to a finished set.
  Album().removeRed(Relic(1), true);
  Album().addChipOrPhoto(103);
  EXPECT_FALSE(Album().HasNews());

  // Each successful call spends one piece. The empty 101 and 102 are skipped and removed, while
  // the 103 just spent stays behind with 0 until a later call. The third call finds nothing to
  // spend, returns false and leaves the counts empty.
  Relic(1).chips = {{"s101", 0}, {"s102", 0}, {"s103", 1}, {"s104", 1}};
  EXPECT_TRUE(Album().useOverChips(Relic(1)));
  EXPECT_EQ(Relic(1).chips, (AncientData::Counts{{"s103", 0}, {"s104", 1}}));
  EXPECT_EQ(Album().getChipsCount(Relic(1)), 1);
  EXPECT_TRUE(Album().useOverChips(Relic(1)));
  EXPECT_FALSE(Album().useOverChips(Relic(1)));
  EXPECT_TRUE(Relic(1).chips.empty());
}

TEST_F(RelicsTest, NothingDropsBeforeThePageUnlocksButTheWinsCount) {
  // Checks for levels 1 to 19 queue nothing; the first one past the unlock queues one reward and
  // leaves the pass counter at 0.
  for (int level = 1; level < 20; ++level) DataManagerAncient::levelCheck(level, true);
  EXPECT_EQ(Album().CacheReward.Count(), 0);
  DataManagerAncient::levelCheck(25, false);
  EXPECT_EQ(Album().CacheReward.Count(), 1);
  EXPECT_EQ(Album().PassLevelCount(), 0);
}

TEST_F(RelicsTest, MissingPiecesAreTwiceAsLikely) {
  int missing = 0;
  // Both pieces weigh 100, but the missing piece 2 counts double: 200 of 300, or 2000 of 3000
  // draws. The standard deviation is about 26, so a margin of 100 rarely fails by chance.
  for (int draw = 0; draw < 3000; ++draw)
    missing += DataManagerAncient::getRandomChipId("1,100|2,100", {{"s1", 1}}) == 2;
  EXPECT_NEAR(missing, 2000, 100);
}

TEST_F(RelicsTest, PhotosComeFromEveryUnlockedRelicAndTheFirstFromTheOldest) {
  DataManagerAncient::rewardLevelCheck(false);
  EXPECT_EQ(Album().CacheReward.Count(), 0);
  // This call is made for its effect on the album alone. Relic 3 gets no reward timer, so its
  // photos must not turn up in the draws below.
  Relic(3);
  // Relic 2 is unlocked before relic 1, so the first photo, 251, shows that the order of unlocking
  // decides and not the lower id.
  for (int id : {2, 1}) Album().setRewardLevelTimer(id, true);
  DataManagerAncient::rewardLevelCheck(true);
  EXPECT_EQ(Album().CacheReward.Item(0).chipId, 251);

  for (int draw = 0; draw < 40; ++draw) DataManagerAncient::rewardLevelCheck(false);
  std::set<int> relics;
  // Dividing a photo's id by 100 gives its relic: 251 / 100 is 2.
  for (const AncientReward& reward : Album().CacheReward()) relics.insert(reward.chipId / 100);
  EXPECT_EQ(relics, (std::set{1, 2}));
}

TEST_F(RelicsTest, EachPopupGrantsTheNextRewardOnceAndAnUnknownOneIsDropped) {
  DB::Other_->GetChipCount(1);  // the very first find would point at the relic button and hold the queue
  // The unknown 9999 sits between two good pieces, so dropping it must not hold up 102. Asking
  // three times must not grant a reward again: the one find counted above plus 101 and 102 make
  // the 3 expected below.
  for (int piece : {101, 9999, 102}) Album().addCacheReward(MyItemType::AChip, piece, false);
  for (int ask = 0; ask < 3; ++ask) ShowGetItemChip::tryShow();
  Play(R"(wait 1
          tap Collect
          wait 2
          expect-error getChipPhotoBelong no find this id:9999
          tap Collect
          wait 2
          expect popups []
          expect Other.getChipCount 3
          expect Ancient.cacheReward "[]")");
  EXPECT_EQ(Relic(1).chips, (AncientData::Counts{{"s101", 1}, {"s102", 1}}));
  EXPECT_EQ(Album().Datas().size(), 1u);
}

TEST_F(RelicsTest, AlbumEntriesAreLockedUnderWayOrCompleteAndOnlyThoseWithPhotosOpen) {
  // Two of four photos put relic 1 under way, all four complete relic 2, and relic 3 stays locked
  // because it has none.
  Relic(1).photos = {{"s151", 1}, {"s152", 1}};
  Relic(2).photos = {{"s251", 1}, {"s252", 1}, {"s253", 1}, {"s254", 1}};
  GUIManager::addPop<AncientAlbum>();
  Play("until popups [\"AncientAlbum\"]\nwait 1");

  std::vector<Object*> entries;
  // Rows hold two slots. Five entries leave the second slot of the last row inactive, so it is
  // skipped.
  for (ListCell* row : Object::FindOfType<AncientAlbumScroll>()->VisibleCells())
    for (const char* slot : {"item0", "item1"})
      if (Object* entry = row->Self().FindChild(slot); entry->Active()) entries.push_back(entry);
  ASSERT_EQ(entries.size(), 5u);
  struct Look {
    bool lock, unlock, finish;
  };
  const Look looks[]{{false, true, false}, {false, false, true}, {true, false, false}};
  for (int relic = 0; relic < 3; ++relic) {
    SCOPED_TRACE(relic + 1);
    const Object& entry = *entries[relic];
    EXPECT_EQ(entry.FindChild("lock")->Active(), looks[relic].lock);
    EXPECT_EQ(entry.FindChild("unlock")->Active(), looks[relic].unlock);
    EXPECT_EQ(entry.FindChild("finish")->Active(), looks[relic].finish);
    EXPECT_EQ(entry.Get<Button>()->Interactable(), !looks[relic].lock);
  }
  Play(
      "expect texts \"2/4\"\ntap item0\nuntil popups [\"AncientAlbum\", \"AncientAlbumDetail\"]\nexpect texts \"Sun "
      "Temple\"");
}

TEST_F(RelicsTest, APauseCountsTowardsTheCoolDown) {
  Album().setRewardLevelTimer(1, true);
  Album().setRewardLevelTimer(1, false);
  // Neither pause is enough alone: 86000 seconds leave the level closed, and 7200 more open it.
  // The short waits let the running game act on the time that has passed.
  Play("pause 86000\nwait 2");
  EXPECT_FALSE(Relic(1).rewardLevelOpen);
  Play("pause 7200\nwait 2");
  EXPECT_TRUE(Relic(1).rewardLevelOpen);
}

// The arrow that leads up to ready bonus levels stops short of the help button above it, on any screen.
class RelicMapOnAScreen : public PlayTest, public testing::WithParamInterface<Vec2> {
 protected:
  // Static because the base class needs the options before this object exists; GoogleTest sets the
  // parameter before it constructs the fixture.
  static playtest::Options Screen() {
    playtest::Options options;
    options.screen = GetParam();
    return options;
  }
  RelicMapOnAScreen() : PlayTest(Screen()) {}
};

// Names come out like 1080x1920. GoogleTest accepts only letters, digits and underscores there, so
// sizes have to be whole numbers.
INSTANTIATE_TEST_SUITE_P(Screens, RelicMapOnAScreen,
                         testing::Values(Vec2{1080, 1920}, Vec2{1080, 2340}, Vec2{1536, 2048}, Vec2{720, 1280}),
                         [](const auto& screen) { return fmt::format("{}x{}", screen.param.x, screen.param.y); });

TEST_P(RelicMapOnAScreen, TheArrowUpStaysClearOfTheHelpButton) {
  Play(R"(set Other.maxLevel 200
          set Other.openLevel 200
          set Ancient.firstPhoto 1
          set Ancient.datas "{\"s1\":{\"id\":1,\"chips\":{\"s101\":1},\"redChips\":[101]},\"s5\":{\"id\":5,\"isChipFinish\":true,\"rewardLevelUnlock\":true,\"rewardLevelOpen\":true}}"
          set Other.signInReceived 1
          set Other.signInTime "2099/01/01 00:00:00"
          launch main
          wait 1
          tap ButtonAncien
          until buttons {"path": "Canvas/GUIManager/layer/MainSceneAncientLayer(Clone)/AncientMap(Clone)/Arrow"}
          wait 1)");
  Object& map = *Object::Find("AncientMap(Clone)");
  Object& arrow = *map.FindChild("Arrow");
  const Rect help = map.FindChild("Tips")->WorldRect();
  // An arrow pointing elsewhere would pass the overlap checks without proving anything, so the
  // test stops here.
  ASSERT_GT(arrow.FindChild("Pointer/Tip")->Position().y, arrow.Position().y) << "the arrow points up";
  // Strict comparisons let the rectangles share an edge: a top at 100 and a bottom at 100 do not
  // overlap.
  auto overlap = [](const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  };
  // Through a whole swing of its pointer.
  for (int frame = 0; frame < 60; ++frame) {
    driver.RunFrames();
    EXPECT_FALSE(overlap(arrow.FindChild("Plate")->WorldRect(), help)) << "frame " << frame;
    EXPECT_FALSE(overlap(arrow.FindChild("Pointer/Tip")->WorldRect(), help)) << "frame " << frame;
  }
}

TEST(RelicSpeedUpTest, CostsByTheStartedHour) {
  // A started hour costs 200 in full: 3600 seconds are still one hour, and 3601 already count as
  // two.
  for (auto [seconds, cost] : {std::pair{1, 200}, {3600, 200}, {3601, 400}})
    EXPECT_EQ(PopAncientSpeedUp::getCost(seconds), cost);
}

}  // namespace
}  // namespace popcove
