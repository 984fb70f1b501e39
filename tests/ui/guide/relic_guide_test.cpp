// The relic page's guide and the picture that tells what relics are.
#include "core/scenes/global.h"
#include "data/records/old_data_manager.h"
#include "support/play_test.h"
#include "ui/guide/tutorial_ancient_mgr.h"
#include "ui/guide/tutorial_relic.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

// Doubled braces are fmt's escape for a literal brace, so Row(11, 1) gives an object with
// processDetailid 11, processid 1 and an empty condition. The condition goes in unescaped and must
// hold no quotes.
std::string Row(int id, int process, std::string_view condition = "", int value = 0) {
  return fmt::format(R"({{"processDetailid": {}, "processid": {}, "condition": "{}", "value": {}, "type": "dialog",
                         "valueInt": 79, "valueInt2": 150, "valueStr": "", "runnext": false, "desc": ""}})",
                     id, process, condition, value);
}

class RelicGuideTest : public PlayTest {
 protected:
  // The level 20 set here is the one that the picture's last test expects to be led to. Tests that
  // overlay the table or seed the guide's record do so before this call.
  void Launch() {
    Play(R"(set Other.maxLevel 20
            set Other.openLevel 20
            set Other.signInReceived 1
            set Other.signInTime "2099/01/01 00:00:00"
            launch main
            until scene "main"
            wait 2)");
  }
  static void OpenPicture() { GUIManager::addPopByName<TutorialRelic>("Prefabs/Tutorial/TutorialPanel_Relic"); }
  static TutorialAncientMgr& Guide() { return *Global::gTutorialAncientMgr; }
};

// Step 13 of process 2 stands between steps of process 1, so grouping has to go by id and not by
// neighbouring rows: 11, 12 and 14 still end up together.
TEST_F(RelicGuideTest, StepsOfOneIdFormOneProcessInTableOrderEachBeginningAgainAfterARestart) {
  driver.OverlayFile("Json/TutorialAncientData.json",
                     fmt::format("[{},{},{},{}]", Row(11, 1), Row(12, 1), Row(13, 2), Row(14, 1)));
  Launch();
  ASSERT_EQ(Guide().lsProcesses.size(), 2u);
  std::vector<int> first;
  for (const ProcessDetail& step : Guide().lsProcesses[0].listProcessDeatils) first.push_back(step.processDetailid);
  EXPECT_EQ(first, (std::vector<int>{11, 12, 14}));
  EXPECT_EQ(Guide().lsProcesses[1].listProcessDeatils.size(), 1u);
  EXPECT_TRUE(Guide().lsProcesses[0].Restarts());
  EXPECT_TRUE(Guide().lsProcesses[1].Restarts());
}

TEST_F(RelicGuideTest, TheRelicMapStartsTheStepThatWaitsForItsPiecesAndTheGuideKeepsItsOwnPlace) {
  driver.OverlayFile("Json/TutorialAncientData.json", fmt::format("[{},{}]", Row(1, 1, "ancient", 0), Row(2, 2)));
  OldDataManager::SetUserAncientProcessData(R"({"processId":1,"processDetailId":0})");
  Launch();
  Play(R"(tap ButtonAncien
          until texts "That piece belongs to an ancient relic! Tap here to see where it fits.")");
  EXPECT_FALSE(GUIManager::isCanAutoPopGuide);
  Play("wait 5\ntap Next\nwait 0.5");
  EXPECT_EQ(Guide().userProcess.processId, 2);
  EXPECT_EQ(OldDataManager::GetUserAncientProcessData(), R"({"processId":2,"processDetailId":0})");
  // The main guide has a record of its own, which the relic guide's move from process 1 to 2 must
  // not overwrite.
  EXPECT_EQ(OldDataManager::GetUserProcessData(), R"({"processId":1000,"processDetailId":0})");
}

TEST_F(RelicGuideTest, OnTheRelicPageThePictureStays) {
  Launch();
  Play("tap ButtonAncien\nwait 2");
  OpenPicture();
  Play(R"(wait 2
          expect popups ["TutorialRelic"])");
}

TEST_F(RelicGuideTest, OnTheMapThePictureGoesAndTheFirstTimeLeadsToTheBestLevel) {
  Launch();
  OpenPicture();
  Play(R"(wait 0.7
          expect popups []
          wait 1
          expect popups ["StartPanel"]
          expect texts "Level 20")");
  // The flag is what sets the two openings apart: the first one sets it and ends at the start
  // panel, the second finds it set and leaves the map bare.
  EXPECT_TRUE(OldDataManager::GetFirstEnterAncient());

  // The start panel has to go first, or the empty popup list expected below could not tell whether
  // the picture opened another.
  Play("back\nwait 1");
  OpenPicture();
  Play(R"(wait 2
          expect popups [])");
}

}  // namespace
}  // namespace popcove
