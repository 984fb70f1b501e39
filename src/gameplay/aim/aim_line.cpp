/*
 * Draws the dotted aiming line while the player aims, following the shot off the walls to the
 * first ball. Update decides at each press whether to draw; Draw then traces the path, lays the
 * dots and lets ShowHints mark what a loaded power would reach. The path and the ball it met stay
 * in lastWaypoints and lastTargetBall when the line is cleared, and GetLastWaypoints hands them
 * out.
 */
#include "gameplay/aim/aim_line.h"

#include <algorithm>

#include "core/media/pool_manager.h"
#include "engine/app/input.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/widgets/pointer.h"
#include "gameplay/board/board.h"
#include "gameplay/board/board_layers.h"
#include "gameplay/board/game_event.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/bubble/bubble_tint.h"
#include "gameplay/grid/square.h"
#include "gameplay/level/level_data.h"

namespace popcove {
namespace {

constexpr std::size_t kDotsMadeAhead = 50;
constexpr float kRedrawDistance = 0.02f;
constexpr float kFlattestAngle = 10;
constexpr float kRayLength = 30;
constexpr float kOpenEndLength = 10;
constexpr float kOffTheWall = 0.0001f;
// Far more than the flattest shot needs on the tallest board.
constexpr int kMostBounces = 100;
constexpr std::size_t kSegmentsShownWhenRound = 3;

bool IsRound() { return LevelData::GetTarget() == TargetType::Round; }

std::optional<CastHit> FirstObstacle(Vec2 from, Vec2 to) {
  constexpr LayerMask kObstacles = LayerMask::Of(kBorderLayer, kBallLayer);
  auto stopsShots = [](const CastHit& hit) { return hit.collider->Self().Name() != "borderForRoundedLevels"; };
  // A single cast is enough unless it meets the rounded levels' border, which shots pass through;
  // then the full list of hits is searched for one that stops them.
  if (std::optional<CastHit> first = Physics::LineCast(from, to, kObstacles); !first || stopsShots(*first))
    return first;
  for (const CastHit& hit : Physics::LineCastAll(from, to, kObstacles)) {
    if (stopsShots(hit)) return hit;
  }
  return std::nullopt;
}

Color DotColor(const Ball& ball) { return ball.colorBoost ? kWhite : BubbleTint(ball.itemKind().color); }

void ShowDot(LinePoint& dot, bool show) {
  dot.Get<SpriteRenderer>()->Enabled(show);
  if (dot.light) dot.light->Active(show && BoostVariables::AimBoost);
}

}  // namespace

void DrawLine::ResetWaypoints() { waypoints[0] = mainscript::Instance->boxCatapult->Position(); }

void DrawLine::Start() {
  ResetWaypoints();
  // Asking for the last dot makes the ones before it too, so 50 are ready before the first aim.
  Dot(kDotsMadeAhead - 1);
}

void DrawLine::Update() {
  // A press that starts on the UI leaves draw false until another press, even if the finger slides
  // off.
  if (Input::PointerPressed() && !Square::waitForAnim) {
    draw = !Pointer::IsOverUi();
  } else if (!Input::Touches().empty() && !Input::PointerHeld()) {
    lastTouchDir = {};
    draw = false;
  }

  mainscript& board = *mainscript::Instance;
  if (!draw) {
    Clear();
    board.BlurryTopView(true);
  } else if (!mainscript::StopControl && GameEvent::GameStatus() == GameState::Playing) {
    ResetWaypoints();
    Draw(waypoints[0]);
    board.BlurryTopView(false);
  }
}

void DrawLine::Draw(Vec2 start) {
  Vec2 touch = Camera::ScreenToWorld(Input::PointerPosition());
  // Skips the tracing while the touch stays within 0.02 of the one last drawn; a zero lastTouchDir
  // forces a redraw.
  if (lastTouchDir != Vec2{} && Distance(lastTouchDir, touch) < kRedrawDistance) return;
  Clear();
  if (HideShowLine(touch)) {
    lastTouchDir = {};
    return;
  }
  // Zero means no aim, but the very middle of the screen is a fair one.
  lastTouchDir = touch == Vec2{} ? Vec2{0, kOffTheWall} : touch;
  lastWaypoints = RayCastBall(start, touch, lastTargetBall);
  GeneratePoolPoints(lastWaypoints);
  if (Ball* loaded = mainscript::Instance->lauchingBall.Get()) ShowHints(*loaded);
}

void DrawLine::Clear() {
  HideAllPoints();
  PoolManager::ResetAllPoolsActive();
}

// True hides the line: for touches below lowerLineAngle, or within 10 degrees of level on either
// side, so 8 and 172 are refused and 12 is not.
bool DrawLine::HideShowLine(Vec2 touch) {
  float angle = std::abs((touch - waypoints[0]).Angle());
  return touch.y < mainscript::Instance->lowerLineAngle || angle <= kFlattestAngle || angle >= 180 - kFlattestAngle;
}

std::vector<Vec2> DrawLine::RayCastBall(Vec2 start, Vec2 end, Ref<Ball>& ball) {
  std::vector<Vec2> path{start};
  ball = GetHitPoint(start, end, path);
  return path;
}

// Each round follows one straight stretch and adds its end to the path. A side wall turns (0.6,
// 0.8) into (-0.6, 0.8); the ceiling ends the path, except in round levels, where it turns y
// instead. An open end, a stopping border or too many bounces answer null, with the path kept as
// far as it got.
Ball* DrawLine::GetHitPoint(Vec2 start, Vec2 end, std::vector<Vec2>& path) {
  const mainscript& board = *mainscript::Instance;
  Vec2 direction = (end - start).Normalized();
  for (int bounce = 0; bounce < kMostBounces; ++bounce) {
    std::optional<CastHit> hit = FirstObstacle(start, start + direction * kRayLength);
    path.push_back(hit ? hit->point : start + direction * kOpenEndLength);
    if (!hit) break;
    const Object& obstacle = hit->collider->Self();
    if (obstacle.Layer() == kBallLayer) return obstacle.Get<Ball>();
    bool isCeiling = obstacle.Name() == "TopBorder";
    if (obstacle.Name() == "BottomBorder" || (isCeiling && !IsRound())) break;

    // The next ray starts just clear of this wall, and in a corner clear of the other one too.
    direction = direction * (isCeiling ? Vec2{1, -1} : Vec2{-1, 1});
    start = hit->point;
    if (isCeiling) {
      start.y -= kOffTheWall;
      if (start.x <= board.leftBorder) start.x += kOffTheWall;
      if (start.x >= board.rightBorder) start.x -= kOffTheWall;
    } else {
      start.x += obstacle.Name() == "LeftBorder" ? kOffTheWall : -kOffTheWall;
      if (IsRound() && start.y >= board.topBorder) start.y -= kOffTheWall;
    }
  }
  return nullptr;
}

const std::vector<Vec2>& DrawLine::GetLastWaypoints(Ref<Ball>& ball) const {
  ball = lastTargetBall;
  return lastWaypoints;
}

// Dots are made in order and kept for reuse; odd indexes get the larger kind, so the two sizes
// alternate along the line.
LinePoint& DrawLine::Dot(std::size_t index) {
  while (dots_.size() <= index) {
    bool isLarge = dots_.size() % 2 != 0;
    LinePoint& dot = *Instantiate<LinePoint>(isLarge ? pointer2 : pointer, &Self());
    dot.Self().LocalScale(isLarge ? 2 : 1);
    ShowDot(dot, false);
    dots_.emplace_back(dot);
  }
  return *dots_[index];
}

void DrawLine::GeneratePoolPoints(const std::vector<Vec2>& points) {
  // An empty catapult leaves the colour of the last line.
  if (Ball* loaded = mainscript::Instance->boxCatapult->Busy()) col = DotColor(*loaded);
  if (points.size() < 2) return;
  HideAllPoints();
  std::size_t segments = IsRound() ? std::min(points.size() - 1, kSegmentsShownWhenRound) : points.size() - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    Vec2 segment = points[i + 1] - points[i];
    // Counts anew from each bend: if POINTDISTANCE were 0.5, a stretch of 2.2 would get five dots,
    // from 0 to 2.0.
    for (int n = 0; n * POINTDISTANCE <= segment.Length(); ++n) {
      LinePoint& dot = Dot(dotsShown_++);
      dot.Position(points[i] + segment.Normalized() * (n * POINTDISTANCE));
      dot.Get<SpriteRenderer>()->Tint(col);
      ShowDot(dot, true);
    }
  }
}

void DrawLine::HideAllPoints() {
  while (dotsShown_ > 0) ShowDot(*dots_[--dotsShown_], false);
}

}  // namespace popcove
