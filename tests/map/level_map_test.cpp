/*
 * Checks the level map from its tables up to the moving screen. Tests set the best level and
 * launch, change records as a played level would, then rebuild the map and watch what it plays
 * back. Node lookups work on pages that are currently built, so a test scrolls to a level before
 * it examines it. The playback shares the automatic popup switch and the change marks in the level
 * record with the rest of the game, which is why tests set or check them around a rebuild. A
 * derived fixture repeats the opening on tall screens.
 */
#include <gmock/gmock.h>

#include <set>
#include <span>

#include "core/scenes/global.h"
#include "data/config/feature_tables.h"
#include "data/config/reward_boxes.h"
#include "data/records/db.h"
#include "gameplay/level/open_level.h"
#include "map/levels/map_manager.h"
#include "map/levels/map_node.h"
#include "map/main_screen/pages.h"
#include "support/play_test.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LevelMap : public PlayTest {
 protected:
  using PlayTest::PlayTest;

  // Launching here and not in the constructor lets a test write other saved values first, as the
  // node test does.
  void Open(int bestLevel) {
    Play(fmt::format("set Other.maxLevel {0}\nset Other.openLevel {0}\nlaunch main\nwait 0.2", bestLevel));
  }
  // As a return from a level does.
  void Rebuild() {
    Object::FindOfType<MainSceneMapLayer>()->Show();
    driver.RunFrames(5);
  }
  static void Win(int level, int stars) {
    DB::Level_->SetLevelInfo(level, LevelInfo{.starCount = stars});
    InitScript::SetOpenLevel(level + 1);
  }
  // Jumps without animation, then runs a few frames so that the pages at the new place are built.
  void ScrollTo(int level) {
    Scroll().ScrollToLevel(level, false);
    driver.RunFrames(5);
  }
  void DragDown() { Play("press 0 3\nmove 0 -3\nwait 0.3\nrelease"); }

  static MapScroll& Scroll() { return *Object::FindOfType<MapScroll>(); }
  // Finds nodes on built pages only and throws for a level outside them, so a missing scroll ends
  // the test with a clear message.
  static MapNode& Node(int level) {
    for (MapNode* node : Object::FindAllOfType<MapNode>()) {
      if (node->LevelId() == level) return *node;
    }
    throw std::runtime_error(fmt::format("level {} is not in view", level));
  }
  static bool HeadIsOn(int level) {
    // The head's own visibility is checked first, so a hidden head gives false without looking up
    // the node.
    const Object& head = *Scroll().headObj;
    return head.ActiveInHierarchy() && Distance(head.Position(), Node(level).Position()) < 0.01f;
  }
  // Clouds belong to a page, so the answer is the same for all levels on it.
  static bool IsClouded(int level) {
    return Node(level).Self().GetInParents<MapPage>()->Self().FindChild("Clouds(Clone)");
  }
  static long Stars(int level) {
    return std::ranges::count_if(Node(level).lstStars,
                                 [](const Ref<Object>& star) { return star->ActiveInHierarchy(); });
  }
  static int Gold() { return DB::User_->getItem(MyItemType::Gold); }
  // CreateList may return no list at all; that shows up here as an empty one.
  static std::vector<int> PageIds(int bestLevel, bool reversed) {
    std::vector<int> ids;
    const auto pages = MapModel::CreateList(MapGlobal::instance().cf_MapNodeInfos, bestLevel, reversed);
    for (const MapModel& page : pages.value_or(std::vector<MapModel>{})) ids.push_back(page.pageId);
    return ids;
  }
};

TEST_F(LevelMap, TablesHoldEachLevelOnceAndEveryOutfitIsAGift) {
  Open(1);
  const auto& nodes = MapGlobal::instance().cf_MapNodeInfos;
  ASSERT_EQ(nodes.size(), 300u);
  // A multiset keeps duplicates, so an outfit given twice would break the exact list expected
  // below.
  std::multiset<int> outfits;
  for (int level = 1; const cf_mapNodeInfo& node : nodes) {
    SCOPED_TRACE(level);
    EXPECT_TRUE(IsLevelNode(node, level++));
    if (node.rewardId > 0) {
      EXPECT_GT(RewardBoxDataManager::getRewardsById(node.rewardId).Get(MyItemType::Gold), 0);
    }
    if (node.isHaveBox == 0) continue;
    for (const auto& [kind, id] : RewardBoxDataManager::getRewardsById(node.boxRewardId)) {
      // Outfits are gathered from levels 1 to 150 only; later boxes may hold some without
      // affecting the list.
      if (IsCollection(kind) && node.nodeValue <= 150) outfits.insert(id);
    }
  }
  EXPECT_THAT(outfits, ElementsAre(202, 203, 204, 302, 303, 304, 402, 403, 404, 405, 406, 407, 408));
  // The last level can never be left behind, so nothing there could be collected.
  EXPECT_EQ(nodes.back().isHaveBox + nodes.back().rewardId, 0);
  // Starts at the second chapter, since the first has no level before it. Levels count from 1 and
  // the table from 0: for a chapter starting at 21, entries 20 and 19 are levels 21 and 20, and
  // their pages must differ.
  for (int first : std::span(InitScript::chapterSplitLine).subspan(1))
    EXPECT_NE(nodes[first - 1].pageId, nodes[first - 2].pageId) << "a chapter begins in the middle of a page";
}

TEST_F(LevelMap, ListsPagesUpToTheOneAfterTheBestLevelAndSkipsBrokenOnes) {
  Open(1);
  // Level 15 lies on page 3, so page 4 is listed as the one after it. At level 300 there is no
  // further page, and the list ends at the last.
  EXPECT_THAT(PageIds(15, false), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(PageIds(15, true), ElementsAre(4, 3, 2, 1));
  EXPECT_EQ(std::ssize(PageIds(300, true)), Global::nGameMaxPage);

  // Index 1 is page 2. Its unknown map id costs that page alone, and the rest stay in order.
  MapGlobal::instance().cf_MapPages[1].mapId = 999;
  EXPECT_THAT(PageIds(15, false), ElementsAre(1, 3, 4));
  EXPECT_TRUE(driver.ExpectError(" Can`t Find Map,Map id is 2"));
  // Index 14 is level 15, the best level itself. Without it there is no end to list up to, so the
  // whole list is refused.
  MapGlobal::instance().cf_MapNodeInfos[14].nodeType = 5;
  EXPECT_THAT(PageIds(15, false), IsEmpty());
  EXPECT_TRUE(driver.ExpectError("maxLevel = 15"));
}

// Any missing slot, template or picture is a logged error, which fails the test.
TEST_F(LevelMap, EveryPageBuildsAndTheHeadSurvivesTheJourney) {
  Open(300);
  // Holds back the gift boxes on the way.
  GUIManager::SetAutoPopStateWithGuide(false);
  for (int level = 300; level > 0; level -= 3) {
    ScrollTo(level);
    EXPECT_TRUE(Node(level).Self().ActiveInHierarchy());
    // Pages left behind must be released or reused on the way; otherwise the count would grow with
    // the distance travelled.
    EXPECT_LE(Scroll().Self().GetAllInChildren<MapPage>().size(), 7u);
  }
  // The head sits on a page that went out of view during the journey, so it must be there again on
  // return.
  ScrollTo(300);
  EXPECT_TRUE(HeadIsOn(300));
}

// A boss shows its face until the head reaches it; the other kinds keep their own picture in place of the lock.
TEST_F(LevelMap, EachNodeShowsHowFarThePlayerHasCome) {
  Play(R"(set Level.levelInfoData "{\"l26\":{\"starCount\":2},\"l28\":{\"starCount\":3}}")");
  Open(29);
  struct Look {
    int level;
    bool number, lock, boss;
    long stars;  // -1: no star row
    std::string background;
  };
  // Level 29 is the next to play. Those before it show their stars, while 30, 31 and 36 lie ahead
  // and show no number: a boss face, a lock and the hard picture.
  const Look looks[] = {
      {26, true, false, false, 2, "map/node_hard_passed"}, {28, true, false, false, 3, "map/node_perfect"},
      {29, true, false, false, -1, "map/node_next"},       {30, false, false, true, -1, "map/node_boss"},
      {31, false, true, false, -1, "map/node_next"},       {36, false, false, false, -1, "map/node_hard"},
  };
  for (const Look& look : looks) {
    SCOPED_TRACE(look.level);
    ScrollTo(look.level);
    const MapNode& node = Node(look.level);
    EXPECT_EQ(node.levelText->Self().ActiveInHierarchy(), look.number);
    EXPECT_EQ(node.lockImageObj->ActiveInHierarchy(), look.lock);
    // Not every node has a boss image, so the pointer is tested before use.
    EXPECT_EQ(node.bossImage && node.bossImage->Self().ActiveInHierarchy(), look.boss);
    // A hidden star row gives -1, which keeps it apart from a visible row with no star lit.
    EXPECT_EQ(node.starsObj->ActiveInHierarchy() ? Stars(look.level) : -1, look.stars);
    EXPECT_EQ(node.bgImage->Picture().Path(), look.background);
  }
  ScrollTo(29);
  EXPECT_TRUE(HeadIsOn(29));
}

TEST_F(LevelMap, HeadWalksAcrossAPageBoundaryAndTheCloudsPart) {
  Open(14);
  GUIManager::SetAutoPopStateWithGuide(false);
  Win(14, 2);
  Rebuild();
  // These checks run a few frames after the rebuild, before the head sets off: it still stands on
  // 14, and the clouds still cover the page of 15.
  const double topWhileWaiting = Scroll().topY;
  EXPECT_TRUE(HeadIsOn(14));
  EXPECT_TRUE(IsClouded(15));
  EXPECT_FALSE(GUIManager::isCanAutoPop);
  const Vec2 place = Node(14).Position();
  // A drag during the playback must not move the map. A second later the head is between the two
  // nodes.
  Play("press 0 -3\nmove 0 3\nrelease\nwait 1");
  EXPECT_EQ(Node(14).Position(), place) << "the map moved during the playback";
  EXPECT_FALSE(HeadIsOn(14) || HeadIsOn(15));

  Play("wait 1.5");
  EXPECT_TRUE(HeadIsOn(15));
  EXPECT_FALSE(IsClouded(15));
  EXPECT_EQ(Stars(14), 2);
  // The map follows the head to the new page, and the end of the playback turns on the popups that
  // were switched off above.
  EXPECT_GT(Scroll().topY, topWhileWaiting);
  EXPECT_TRUE(GUIManager::isCanAutoPop);
  EXPECT_FALSE(DB::Level_->isMaxLevelChange);
}

TEST_F(LevelMap, StarsOfAReplayedLevelGrowOneAfterTheOther) {
  Open(4);
  Win(2, 1);
  Win(2, 3);
  Rebuild();
  // The mark is cleared by the build itself, so a later rebuild does not play the same stars
  // again. Display starts at the old 1 and reaches 3 one star at a time.
  EXPECT_EQ(DB::Level_->starChangeLevelId, -1);
  EXPECT_EQ(Stars(2), 1);
  Play("wait 0.6");
  EXPECT_EQ(Stars(2), 2);
  Play("wait 0.3");
  EXPECT_EQ(Stars(2), 3);
}

TEST_F(LevelMap, AGiftWhoseDisplayWasDroppedPaysAtTheNextBuildAndNeverTwice) {
  Open(6);
  const int gold = Gold();
  GUIManager::SetAutoPopStateWithGuide(false);
  DB::Other_->MaxLevel(7);
  Rebuild();
  // Dropping the queued display leaves the gold and the box mark untouched, so payment belongs to
  // the display and not to the queueing.
  GUIManager::RemoveAllAutoPop();
  driver.RunFrames(2);
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(DB::Level_->GetLevelInfo(6)->isBoxRewards, 0);

  // The second build finds the display of the first still in the queue.
  Rebuild();
  Rebuild();
  GUIManager::SetAutoPopStateWithGuide(true);
  Play("until popups \"ShowGetItem\"\nwait 15\nexpect popups []");
  // Two rebuilds came before the popup, yet 50 is added once. With the box marked as paid, the
  // rebuild below queues nothing.
  EXPECT_EQ(Gold(), gold + 50);
  EXPECT_EQ(DB::Level_->GetLevelInfo(6)->isBoxRewards, 1);
  Rebuild();
  Play("expect popups []");
}

TEST_F(LevelMap, SideButtonsLeaveWithADragAndReturnOnceTheMapHasSettled) {
  Open(5);
  // The finger rests for three seconds after moving, and the buttons stay away for as long as it
  // is down. They return about two seconds after the release: not at 1.9, but by 2.1.
  Play("press 0 3\nmove 0 2\nwait 3");
  EXPECT_FALSE(MapEvent::Shared().isShow);
  Play("release\nwait 1.9");
  EXPECT_FALSE(MapEvent::Shared().isShow);
  Play("wait 0.2");
  EXPECT_TRUE(MapEvent::Shared().isShow);
}

TEST_F(LevelMap, TheCloudBandStaysOutOfReachUntilAPageIsAdded) {
  Open(1);
  DragDown();
  DragDown();
  // Two long drags still stop at about 0.336 instead of the end of the list at 0.
  EXPECT_NEAR(Scroll().NormalizedPosition(), 1 - 850.0 / 1280, 1e-4);
  Object::FindOfType<MapManager>()->NextPage();
  EXPECT_EQ(Scroll().GetNextPageId(true), 4);
  EXPECT_EQ(Scroll().ItemCount(), 3);
}

class LevelMapOnATallScreen : public LevelMap, public testing::WithParamInterface<int> {
 protected:
  // Static for the same reason as any options passed to a base constructor: the object does not
  // exist yet.
  static playtest::Options Tall() {
    playtest::Options options;
    options.screen = Vec2{720, GetParam()};
    return options;
  }
  LevelMapOnATallScreen() : LevelMap(Tall()) {}
};

// The first two pages are 2560 high: a little more than the screen, exactly as much, and less.
INSTANTIATE_TEST_SUITE_P(Heights, LevelMapOnATallScreen, testing::Values(2000, 2560, 2800));

TEST_P(LevelMapOnATallScreen, KeepsItsTopWithinTheList) {
  Open(1);
  // When the list is no taller than the screen, there is no distance to scroll, and a plain
  // division by it could leave the range or give NaN, which fails both comparisons.
  EXPECT_THAT(Scroll().topY, testing::AllOf(testing::Ge(0), testing::Le(1)));
  EXPECT_TRUE(HeadIsOn(1));
}

}  // namespace
}  // namespace popcove
