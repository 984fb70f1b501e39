#pragma once

#include <array>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/template.h"

namespace popcove {

class Ball;
class Square;

// One dot of the aim line.
class LinePoint final : public Component {
 public:
  Ref<Object> light;
};

// The aim line: while the finger is down it shows the path a shot would take, and what a power would reach there.
class DrawLine final : public Component {
 public:
  static constexpr float POINTDISTANCE = 0.5f;

  static inline Ref<DrawLine> Instance;
  // Where every aimed path starts.
  static inline std::array<Vec2, 3> waypoints;
  static void ResetWaypoints();

  // The path from `start` towards `end`: the start, each wall point and where it ends. `ball` is what it ends on.
  static std::vector<Vec2> RayCastBall(Vec2 start, Vec2 end, Ref<Ball>& ball);
  static Ball* GetHitPoint(Vec2 start, Vec2 end, std::vector<Vec2>& path);
  // True where aiming is not allowed: too low, or too flat.
  static bool HideShowLine(Vec2 touch);

  void GeneratePoolPoints(const std::vector<Vec2>& points);
  void TutorialGeneratePoolPoints(const std::vector<Vec2>& points) { GeneratePoolPoints(points); }
  void HideAllPoints();
  const std::vector<Vec2>& GetLastWaypoints(Ref<Ball>& ball) const;

  // Set by the scene: the small and the large dot.
  Template pointer;
  Template pointer2;

  // A press is aiming.
  bool draw = false;
  // The point last aimed at; zero when there is none.
  Vec2 lastTouchDir;

 private:
  void OnCreate() override { Instance = this; }
  void Start() override;
  void Update() override;
  // After the loaded bubble, which needs the aim in the frame that clears it.
  int UpdateOrder() const override { return 1; }

  void Draw(Vec2 start);
  void Clear();
  LinePoint& Dot(std::size_t index);

  // aim_hints.cpp
  void ShowHints(const Ball& loaded);
  static void ShowFireBallTips(const Square& landing, int radius);
  static void ShowWaterBallTips(const Square& landing);
  static void ShowNomalBallTips(const Square& landing);

  std::vector<Ref<LinePoint>> dots_;  // small and large by turns
  std::size_t dotsShown_ = 0;
  Color col;
  std::vector<Vec2> lastWaypoints;
  Ref<Ball> lastTargetBall;
};

}  // namespace popcove
