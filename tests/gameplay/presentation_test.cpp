// What a level shows: the figures, the stars, Pip and her launcher, and the pets.
#include <gmock/gmock.h>

#include "content/level/launcher_figures.h"
#include "engine/anim/rig.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/widgets/progress_bar.h"
#include "gameplay/aim/launcher_show.h"
#include "gameplay/board/board.h"
#include "gameplay/board/game_event.h"
#include "gameplay/effects/ornaments.h"
#include "gameplay/effects/pets.h"
#include "gameplay/extras/special_bubbles.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/hud/score_bar.h"
#include "gameplay/level/level_data.h"
#include "support/play_test.h"

namespace popcove {
namespace {

using testing::AnyOf;

struct PresentationTest : PlayTest {
  // Starts a level with six moves and a single row of bubbles, and returns once the board has
  // settled. Anything that depends on the player's progress or outfit has to be set before this
  // call, because it launches the game.
  void Begin(const std::string& mode, const std::string& row) {
    Play("board MODE " + mode + "\nboard LIMIT 0/6\nboard ORDER 1/1/1/1\nboard " + row);
    Play("launch game\nuntil settled true");
  }
  // The path must name an object that exists and has a T, since neither lookup is checked before
  // it is dereferenced.
  template <class T>
  static T& On(std::string_view path) {
    return *Object::Find(path)->Get<T>();
  }
  static ShotControll3D& Launcher() { return *ShotControll3D::instance; }
};

// With a top score of 750 the first star belongs at 250/750, a third of the bar, and stands at
// 0.33 of its width. The third star stands at the right edge.
TEST_F(PresentationTest, StarsStandAtWholePercentsAndLightAfterTheirFlight) {
  Begin("0", "2 3");
  LevelData::star1 = 250;
  LevelData::star2 = 500;
  LevelData::star3 = 750;
  ProgressBarScript& bar = *ProgressBarScript::Instance;
  bar.PrepareStars();
  EXPECT_FLOAT_EQ(bar.Self().FindChild("Star1")->LocalPosition().x, bar.Self().Size().x * 0.33f);
  EXPECT_NEAR(bar.Self().FindChild("Star3")->Position().x, bar.Self().WorldRect().max.x, 1e-4);

  // 375 of 750 fills half the bar. It passes the first star at 250 but not the second at 500.
  creatorBall::Instance->Score(375);
  EXPECT_FLOAT_EQ(bar.Get<ProgressBar>()->Value(), 0.5f);
  const auto& stars = mainscript::Instance->starsObject;
  EXPECT_FALSE(stars[1]->Active());
  Play("wait 1");
  // Scoring again while the star is in flight must leave the flight alone: 1.8 seconds after the
  // first score it has arrived but is not lit, and 0.4 seconds later it is.
  creatorBall::Instance->Score(380);  // must not start it over
  Play("wait 0.8\nexpect texts \"380\"");
  EXPECT_LT(Distance(stars[0]->starEffObj->Position(), stars[0]->Position()), 0.01f);
  EXPECT_FALSE(stars[0]->starImage->Enabled());
  Play("wait 0.4");
  EXPECT_TRUE(stars[0]->starImage->Enabled());
  EXPECT_FALSE(stars[0]->starEffObj->Active());

  // A score beyond the third star keeps the bar at 1 instead of 9000/750 = 12, and a third star at
  // zero gives an empty bar, not a division by zero.
  creatorBall::Instance->Score(9000);
  EXPECT_FLOAT_EQ(bar.Get<ProgressBar>()->Value(), 1);
  LevelData::star3 = 0;
  creatorBall::Instance->Score(9001);
  EXPECT_FLOAT_EQ(bar.Get<ProgressBar>()->Value(), 0);
}

TEST_F(PresentationTest, EachGoalIsCountedInItsOwnWay) {
  Begin("0", "2 3");
  GameEvent::GameStatus(GameState::Highscore);  // so that none of these wins the level
  using enum TargetType;
  // Top shows what is left, 10 - 3 = 7, and stops at 0 when the count overshoots. Round shows
  // count and total, with the count held to the total, so 2 of 1 reads 1/1. Climb shows the 17
  // that are left as a plain number.
  const std::tuple<TargetType, int, int, const char*> cases[] = {
      {Top, 3, 10, "7"},         {Top, 12, 10, "0"},      {Round, 0, 1, "0/1"}, {Round, 2, 1, "1/1"},
      {RescuePets, 2, 6, "2/6"}, {Boss, 40, 90, "40/90"}, {Climb, 0, 17, "17"}};
  for (const auto& [goal, count, total, text] : cases) {
    LevelData::SetTarget(goal);
    LevelData::SetTargetCount(count);
    LevelData::SetTotalTargetCount(total);
    driver.RunFrames(1);
    EXPECT_EQ(On<Label>("Target").Text(), text);
  }
  LevelData::SetTarget(None);
  Play("until texts \"Please add some cubs to the level!\"");
}

// Begin gives six moves, so one shot brings the counter to five. The sound is checked before the
// shot as well, to show that six moves do not set it off.
TEST_F(PresentationTest, TheLastFiveMovesRaiseTheAlarm) {
  Begin("0", "2 3");
  EXPECT_EQ(On<Label>("Moves").Tint(), kWhite);
  Play("not expect sounds \"Sound/alert\"\nshoot 0 0\nuntil sounds \"Sound/alert\"\nexpect status \"Playing\"");
  EXPECT_EQ(On<Label>("Moves").Text(), "5");
  EXPECT_NE(On<Label>("Moves").Tint(), kWhite);
  // The count is still five here, and the alarm must not sound a second time for it.
  Play("wait 1\nnot expect sounds \"Sound/alert\"");
}

// Follows one rescue from aiming to the win menu. The steps build on each other: the pet comes
// free through the shot, and the win statuses are then awaited in the order in which the level
// passes through them.
TEST_F(PresentationTest, PipAndTheLauncherActOutARescue) {
  Play("set User.cloth 203\nset User.launcher 304");
  Begin("2", "0 0 0 0 1 29 1");
  EXPECT_EQ(Launcher().heroine->Skin(), "203");
  EXPECT_EQ(Launcher().machineFront->Skin(), "304");
  EXPECT_EQ(On<Image>("Target_Icon").Picture().Path(), "goal/pets");

  Play("press 2 -1.6\nwait 0.5");
  Launcher().machine->Play("shot");
  // The barrel's direction is taken from two parts of the rig, from the swivel to the flash, so it
  // shows where the drawn launcher points and not merely where the aim is.
  Vec2 muzzle = Launcher().machine->PartPosition("flash") - Launcher().machine->PartPosition("swivel");
  EXPECT_NEAR(muzzle.Angle(), 45, 1);

  Play("move 0 0\nwait 0.1\nrelease\nwait 0.05");
  EXPECT_EQ(Launcher().heroine->Current(), "shot");
  Play("until status \"WinProccess\"");
  // The win has two victory animations, and either may be the one that plays.
  EXPECT_THAT(Launcher().heroine->Current(), AnyOf("victory1", "victory2"));

  // Counts the rigs of the whole scene whose current animation is "stand", so any other rig that
  // stood at that moment would be counted as a bird.
  auto birdsStanding = [] {
    return std::ranges::count(Object::FindAllOfType<Rig>(), "stand", [](Rig* rig) { return rig->Current(); });
  };
  Play("until status \"WinBanner\"\nexpect texts \"Level Cleared!\"\nwait 0.6");
  EXPECT_EQ(birdsStanding(), 6);
  EXPECT_EQ(Launcher().machine->Current(), "close");
  EXPECT_FALSE(Object::Find("CanvasMoves") || Object::Find("BottomPanel") || Launcher().barrelShadow->Active());
  Play("until status \"WinMenu\"");
  EXPECT_FALSE(Object::Find("FreedBird(Clone)"));
}

TEST_F(PresentationTest, TheSecondChapterHasFish) {
  // The open level decides the chapter, and with it the goal icon and the pet's design, so it is
  // set before the level is launched.
  Play("set Other.openLevel 43");
  Begin("2", "31 2");
  EXPECT_EQ(On<Image>("Target_Icon").Picture().Path(), "Replace/Target/target-fish");
  Rig& pet = *Object::FindOfType<ReplaceCubTarget>()->Get<Rig>();
  EXPECT_EQ(pet.Design(), "Replace/Target/CubTarget_2");
  EXPECT_EQ(pet.Skin(), "RED");
}

TEST_F(PresentationTest, TheThirdChapterDressesItsHolesAndWebs) {
  Play("set Other.openLevel 146");
  // Eleven cells, with the hole in the first and the web in the last.
  Begin("0", "19 2 0 0 0 0 0 0 0 0 50");
  EXPECT_EQ(Object::FindOfType<BallBlackHole>()->Get<Rig>()->Design(), "Replace/Ballhole/Ball-blcakhole_3");
  CenterCobweb& web = *Object::FindOfType<CenterCobweb>();
  EXPECT_EQ(web.Get<SpriteRenderer>()->Picture().Path(), "Replace/Spideweb/CobwebBall_3");
  // The effect for the web's end follows the chapter too, not just the picture on the board.
  EXPECT_EQ(web.onDestroyEffect.Path(), "Replace/Spideweb/CobwebBalleff_3");
}

TEST_F(PresentationTest, TheModelShowsOneFigureAtATime) {
  Play("launch main");
  ShotControll3D& model = BuildLauncherModel(Object::Create("Stage"), "Model", {});
  model.onlyShowRole();
  model.changeRoleTex(202, true);
  // The second call must leave skin 202 on the figure.
  model.changeRoleTex(999, false);
  EXPECT_EQ(model.heroine->Skin(), "202");
  EXPECT_TRUE(model.heroine->IsRunning() && model.eff->Active() && !model.machine->IsRunning());
  model.onlyShowLauncher();
  // After three seconds the launcher must still be the one that runs, with neither the heroine nor
  // her shadow back.
  Play("wait 3");
  EXPECT_TRUE(model.machine->IsRunning() && !model.heroine->IsRunning() && !model.heroineShadow->Active());
}

TEST_F(PresentationTest, TheSwapHintKeepsAwayFromTheAim) {
  Begin("0", "2 3");
  Rig& hint = *Object::FindOfType<TransformTipsControll>()->Get<Rig>();
  Play("wait 5");
  EXPECT_EQ(hint.Alpha(), 1);
  Play("press -3 -3.4\nwait 0.1\nrelease\nwait 1.9");
  EXPECT_EQ(hint.Alpha(), 0);
  Play("wait 2");
  EXPECT_GT(hint.Alpha(), 0.9f);
}

TEST_F(PresentationTest, ACollectedItemCountsOnceAndFliesOnlyDuringPlay) {
  Begin("0", "2 3 4");
  // Creates an item at the origin and lets 1.4 seconds pass, enough for the flight but not for the
  // item's removal. The Ref lets the caller see later that the object has gone.
  auto collect = [this]() -> Ref<Object> {
    Object& item = Object::Create("Holder").AddChild("Item");
    item.Add<SpriteRenderer>("goal/top");
    item.Add<SmoothMove>().targetPos = {-3, 6};
    driver.RunSeconds(1.4);
    return item;
  };
  Ref<Object> flown = collect();
  EXPECT_LT(Distance(flown->Position(), {-3, 6}), 1e-3);
  GameEvent::GameStatus(GameState::Highscore);
  // Outside play the item stays at the origin. The 1.4 seconds that pass in this call are also
  // what sees the first item removed.
  EXPECT_LT(collect()->Position().Length(), 1e-3);
  EXPECT_TRUE(flown.IsGone());
  // Two items make two counts, so the one that did not fly is counted as well.
  EXPECT_EQ(LevelData::GetTargetCount(), 2);
}

}  // namespace
}  // namespace popcove
