// The story's pages and the way a guide's line writes itself out.
#include "ui/guide/story_guide.h"
#include "core/scenes/global.h"
#include "core/scenes/startup_tables.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "ui/guide/process_mgr.h"
#include "ui/guide/typewriter.h"
#include "ui/popup/empty_screen_test.h"

namespace popcove {
namespace {

TEST(Typewriter, ShowsOneCharacterMoreAtEachStepAndEndsWithTheWholeLine) {
  EXPECT_EQ(TypewriterSteps("Hello"), (std::vector<std::string>{"", "H", "He", "Hel", "Hell", "Hello"}));
  // Characters, not bytes: no step shows half of one.
  EXPECT_EQ(TypewriterSteps("泡é!"), (std::vector<std::string>{"", "泡", "泡é", "泡é!"}));
  EXPECT_EQ(TypewriterSteps(""), (std::vector<std::string>{""}));
}

class StoryGuideTest : public EmptyScreenTest {
 protected:
  StoryGuideTest() {
    Global::lsDialogData.push_back({.blockid = 7, .name = "morning", .content = "Hello"});
    Global::lsDialogData.push_back({.blockid = 7, .name = "storm", .content = "Bye"});
  }

  void Open(int block) {
    story_ = StoryGuide::Open(block, Unowned([this] { ++finished; }));
    driver.RunFrames();
  }
  std::string Shown() const { return story_->textStory->Text(); }

  Ref<StoryGuide> story_;
  int finished = 0;
};

TEST_F(StoryGuideTest, ALineWritesItselfOutATapCompletesItAndTheNextTapMovesOn) {
  Open(7);
  Play(
      R"x(expect-event NoviceGuild {"LevelId": 1, "GuildType": "cutscenes", "GuildName": "StoryGuide(Clone)", "Oprational": "open", "IsNew": true, "Playdays": 1})x");
  std::vector<std::string> seen{Shown()};
  for (int step = 0; step < 5; ++step) {
    Play("wait 0.05");
    seen.push_back(Shown());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"", "H", "He", "Hel", "Hell", "Hello"}));
  EXPECT_TRUE(story_->isTheEnd);

  story_->ClickButton();
  EXPECT_EQ(Shown(), "");
  story_->ClickButton();  // during the reveal: the whole line at the next step, not the next line
  Play("wait 0.05");
  EXPECT_EQ(Shown(), "Bye");
  EXPECT_EQ(finished, 0);
}

TEST_F(StoryGuideTest, ThePictureIsTheFirstLinesAndTheEndCallsBackOnceHoweverOftenItIsTapped) {
  Open(7);
  EXPECT_EQ(story_->cutscene->Picture().Path(), "CutScene/morning");
  story_->ClickButton();
  Play("wait 0.1");
  story_->ClickButton();
  Play("wait 0.3");
  EXPECT_EQ(story_->cutscene->Picture().Path(), "CutScene/morning");
  Play("events");
  // Two taps in one frame on the last line: a second guide step must not be completed by the second.
  story_->ClickButton();
  story_->ClickButton();
  story_->FinishStoryGuide();
  driver.RunFrames();
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(story_);
  Play(R"x(expect-event NoviceGuild {"Oprational": "close", "GuildName": "StoryGuide(Clone)"}
          not expect-event NoviceGuild)x");
}

TEST_F(StoryGuideTest, ABlockWithoutLinesFinishesAtOnce) {
  Open(99);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(story_);
}

// Tapped through, the pages of a guide's story follow one another, and the guide goes on once per page.
TEST_F(StoryGuideTest, AGuidesStoryTellsItsPagesInTurnAndCompletesEachOnce) {
  Global::lsDialogData.push_back({.blockid = 8, .name = "storm", .content = "Hi"});
  ProcessMgr guide;
  Process& story = guide.lsProcesses.emplace_back(Process{.processid = 1, .type = Process::kRestartType});
  story.listProcessDeatils = {{.processid = 1, .type = "cutscenes", .valueInt = 7, .runnext = true},
                              {.processid = 1, .type = "cutscenes", .valueInt = 8}};
  guide.CheckCurrentProcess();
  guide.ExecuteProcessDetail(guide.GetCurrentProcessDetail());
  Play("wait 0.5\ntap Next\nwait 0.5\ntap Next\nwait 0.1");
  EXPECT_EQ(guide.userProcess.processDetailId, 1);
  story_ = Object::FindOfType<StoryGuide>();
  ASSERT_TRUE(story_);
  EXPECT_EQ(story_->cutscene->Picture().Path(), "CutScene/storm");
  Play("wait 0.5\ntap Next\nwait 0.5");
  EXPECT_EQ(guide.userProcess.processId, 2);
  EXPECT_FALSE(Object::FindOfType<StoryGuide>());
  EXPECT_TRUE(GUIManager::isCanAutoPopGuide);
}

}  // namespace
}  // namespace popcove
