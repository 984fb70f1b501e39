// The start of a level, the scrolling of the grid, and the score.
#include "gameplay/grid/grid_builder.h"

#include "core/scenes/global.h"
#include "core/scenes/global_master.h"
#include "data/records/db.h"
#include "engine/app/screen.h"
#include "engine/base/log.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/tween/tween.h"
#include "gameplay/board/board.h"
#include "gameplay/board/board_layers.h"
#include "gameplay/board/game_event.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/grid/square.h"
#include "gameplay/hud/score_bar.h"
#include "gameplay/modes/round.h"

namespace popcove {
namespace {

// Compared with height over width in rounded whole percent, and only values below it count as
// wide: 4:3 gives 133 and is wide, while 16:9 gives 178 and is not.
constexpr float kTallRatioPercent = 177;
// How far down the grid root may go: on a tall screen that follows the camera, so the ceiling stays below the HUD.
constexpr float kLowestRootWhenWide = -0.8f;
// With a camera size of 7, the lowest root position is 7 * 0.93 - 7.5 = -0.99.
constexpr float kLowestRootPerCameraSize = 0.93f;
constexpr float kLowestRootOffset = -7.5f;

// The grid scrolls until its lowest bubble is here.
constexpr float kRestingHeight = 0.2f;
// With the ceiling above this height the grid may also scroll down; otherwise it moves only when
// its lowest bubble is too low.
constexpr float kCeilingInView = 5;
constexpr float kLowUnderHighCeiling = -1.3f;
constexpr float kLowUnderLowCeiling = -0.3f;
constexpr float kSecondsPerUnit = 0.3f;
constexpr float kSecondsPerUnitAtStart = 0.1f;
constexpr float kLookAgainAfter = 0.1f;

constexpr float kRoundCeilingLift = 0.82f;
constexpr float kRoundGridLift = 3;
constexpr float kLauncherEntranceTime = 1.5f;

}  // namespace

bool creatorBall::IsWideScreen() {
  return std::nearbyint(Screen::Height() / Screen::Width() * 100) < kTallRatioPercent;
}

// After the board, whose status tells the builder that the level is just starting.
int creatorBall::UpdateOrder() const { return mainscript::kUpdateOrder + 1; }

// Instance is published here, ahead of Start, and Start already relies on the objects looked up
// here.
void creatorBall::OnCreate() {
  Instance = this;
  CanvasMoves = Object::Find("CanvasMoves");
  BottomPanel = Object::Find("BottomPanel");
  Bubble_game_launcher = Object::Find("Bubble_game_launcher_3D");
  topCanvas = Instantiate(topCanvasTemplate, &mainscript::Instance->topCanvasGroup->Self());
}

// The order matters. The cells must exist before LoadMap asks for their positions, and the bubbles
// before they are linked to their neighbours and to the cells. MoveUpDown can come first because
// the scroll it starts waits at least 0.1 seconds before it measures the bubbles.
void creatorBall::Start() {
  mainscript& board = *mainscript::Instance;
  Score(0);
  Bubble_game_launcher->Active(false);
  MeshesBall = board.Balls;
  Meshes = MeshesBall->Parent();
  BoxMeshes = Meshes->FindChild("-Boxes");
  // The floor that Scroll applies to the root's height.
  meshMinPosy = IsWideScreen() ? kLowestRootWhenWide
                               : Camera::Main()->OrthographicSize() * kLowestRootPerCameraSize + kLowestRootOffset;
  // Writes the stored value back within its range, and has to run before LoadMap, whose easing
  // reads it.
  PlayerDifficultyLevel(DB::Other_->PlayerDifficultyLevel());
  Log::Info("难度系数：{}", playerDifficultyLevel);

  MoveUpDown();
  createMesh();
  LoadMap(LevelData::map);
  board.connectNearBallsGlobal();
  getBallsForMesh();

  // Unbreakable bubbles hang under a parent of their own, so both groups are added up. A centre
  // made by CreateCenterBall is in neither.
  totalBallCount = MeshesBall->ChildCount() + Meshes->FindChild("UnbreakBall")->ChildCount();
  Log::Info("当前关卡的球总数是:{}", totalBallCount);
  TrackLevelBeginEvent();
}

// For a bonus level the shape's id is sent in place of the level number and the mode is left
// empty. LevelType is still looked up by the board's current level, where a negative star count
// means "New".
void creatorBall::TrackLevelBeginEvent() {
  int level = mainscript::Instance->currentLevel;
  bool isBonus = Global::gBonusLevelShapeId > 0;
  GlobalMaster::LogEventTrack("Level_Start",
                              {{"LevelId", isBonus ? Global::gBonusLevelShapeId : level},
                               {"IsNew", GlobalMaster::IsNew()},
                               {"LevelIn", NameOf(Global::StartLevelType)},
                               {"ModeType", isBonus ? "" : LevelData::ModeType},
                               {"LevelType", DB::Level_->GetLevelInfo(level)->starCount < 0 ? "New" : "Continue"},
                               {"isBonusLevel", isBonus}});
  GlobalMaster::LogTimeEvent("Level_End");
  GlobalMaster::LogTimeEvent("Level_Quit");
  Global::ResetLevelTrackData();
}

// Clamps before storing, so repeated additions stop at exactly 10: 9.8 + 0.6 is kept as 10.
// EaseLevel's gift depends on that top value being reached.
void creatorBall::PlayerDifficultyLevel(float value) {
  playerDifficultyLevel = std::clamp(value, 0.0f, DIFFICULTYLEVEL);
  DB::Other_->PlayerDifficultyLevel(playerDifficultyLevel);
}

void creatorBall::AddScore(int value) {
  // Counts the full value even where the counter is capped. With a win decided at 5000 and the
  // counter at 4900, adding 300 shows 5000 but still adds 300 here.
  if (won_) scoredByTheEnd_ += value;
  Score(Score() + value);
}

void creatorBall::Score(int value) {
  // A decided win's score is final: what the celebration goes on to score only brings the counter up to it.
  if (won_) value = std::min(value, won_->score);
  score = value;
  // The bar may not have started yet, and a third-star score of zero would divide by zero.
  if (ProgressBarScript::Instance) {
    ProgressBarScript::Instance->UpdateDisplay(
        LevelData::star3 > 0 ? static_cast<float>(score) / static_cast<float>(LevelData::star3) : 0);
  }
  const int earned = StarsAt(score);
  // The star count only ever rises, even if a lower score is set later.
  stars = std::max(stars, earned);
  for (int i = 0; i < earned; ++i) {
    StarContorl* star = mainscript::Instance->starsObject[i].Get();
    // An active star has already been shown, so its flight starts once. The entry is null where
    // the score bar has not handed its stars over, as on a boss level; a star skipped for that
    // reason gets another chance at the next score.
    if (!star || star->Active()) continue;
    star->Active(true);
    star->Show();
  }
}

// Counts the thresholds reached: with 1000, 2000 and 3000, a score of 2500 gives 2. A score equal
// to a threshold reaches it.
int creatorBall::StarsAt(int points) const {
  const std::array thresholds{LevelData::star1, LevelData::star2, LevelData::star3};
  return static_cast<int>(std::ranges::count_if(thresholds, [points](int threshold) { return points >= threshold; }));
}

// A Round level does not scroll. Its ceiling is raised and detached before the grid root is
// lifted, so no parent's movement carries it along, and the board's topBorder is read only after
// the ceiling has reached its final height. GenerateColorInGame compares bubbles with that value.
void creatorBall::MoveUpDown() {
  if (LevelData::GetTarget() != TargetType::Round) return MoveLevelDown();
  Object& ceiling = *mainscript::Instance->TopBorder;
  ceiling.Position(ceiling.Position() + Vec2{0, kRoundCeilingLift});
  ceiling.Parent(nullptr);
  mainscript::Instance->topBorder = ceiling.Position().y;
  Meshes->Position(Meshes->Position() + Vec2{0, kRoundGridLift});
  Meshes->Add<LockLevelRounded>();
  StartRoutine(ShowLauncher());
}

Routine creatorBall::MoveUpDownCor() {
  // Read before the first wait, as the status may have changed by the time the scroll is over.
  bool isFirstMove = GameEvent::GameStatus() == GameState::WaitForPopup;
  if (isFirstMove) ShowControls(false);
  // Waits once even when nothing holds the board, then looks again every 0.1 seconds until the
  // hold is released.
  do {
    co_await Seconds(kLookAgainAfter);
  } while (Square::waitForAnim);

  // Stays set until the scroll's tween is over, and keeps the launcher slot from being fed
  // meanwhile.
  levelMoving = true;
  mainscript::Instance->BlockGame();
  co_await Scroll(isFirstMove);
  levelMoving = false;
  if (isFirstMove) StartRoutine(ShowLauncher());
}

Routine creatorBall::Scroll(bool isFirstMove) {
  std::optional<float> lowest;
  for (Ball* ball : Ball::OnBoard()) {
    // Bubbles on the new-ball layer and destroyed ones must not decide how far the grid goes.
    if (ball->Self().Layer() == kNewBallLayer || ball->Destroyed()) continue;
    lowest = std::min(ball->Position().y, lowest.value_or(ball->Position().y));
  }
  bool isCeilingHigh = mainscript::Instance->TopBorder->Position().y > kCeilingInView;
  bool isLow = lowest && (isCeilingHigh ? *lowest <= kLowUnderHighCeiling : *lowest < kLowUnderLowCeiling);
  // Nothing moves when no bubble counts, or when the ceiling is in view and the lowest bubble is
  // not too low.
  if (!lowest || (!isLow && !isCeilingHigh)) co_return;
  if (isLow) AddMesh();

  float from = Meshes->Position().y;
  // If the lowest bubble is above the resting height this moves the grid down, and meshMinPosy
  // limits how far.
  float to = std::max(from + kRestingHeight - *lowest, meshMinPosy);
  float seconds = std::abs(to - from) * (isFirstMove ? kSecondsPerUnitAtStart : kSecondsPerUnit);
  co_await Tweens::MoveY(*Meshes, to, seconds);
}

// The controls stay hidden and the status unchanged until the entrance time is over, so the
// pre-play banner state begins with everything on screen.
Routine creatorBall::ShowLauncher() {
  Bubble_game_launcher->Active(true);
  co_await Seconds(kLauncherEntranceTime);
  ShowControls(true);
  GameEvent::GameStatus(GameState::PrePlayBanner);
}

void creatorBall::ShowControls(bool show) {
  CanvasMoves->Active(show);
  BottomPanel->Active(show);
}

}  // namespace popcove
