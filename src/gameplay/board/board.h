#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/types/item_color.h"
#include "core/types/items.h"
#include "engine/scene/template.h"
#include "gameplay/board/game_state.h"
#include "gameplay/bubble/ball_set.h"
#include "gameplay/extras/boost_variables.h"
#include "gameplay/level/palette.h"

namespace popcove {

class Ball;
class CanvasGroup;
class CollectBubbles;
class Square;
class StarContorl;

// The board: it loads the level, watches for its end, and holds what bubbles, launcher and modes share.
// turn.cpp ends a turn, destruction.cpp has the effects that take many bubbles, and launcher.cpp swaps and arms them.
class mainscript final : public Component {
 public:
  static constexpr int kUpdateOrder = -20;

  static inline Ref<mainscript> Instance;
  // While set, the player can neither aim nor fire.
  static inline bool StopControl = false;
  // The colours in view on the board, in the order found.
  static inline std::vector<ItemColor> colorsDict;
  // The upper right corner of the view.
  static inline Vec2 cornerPos;

  // board.cpp

  int ComboCount() const { return _ComboCount; }
  void ComboCount(int value);
  // At most once a shot.
  void AddOneComboCount();
  bool IsFreeItem(MyItemType mt) const;
  // Suspends the checks for the level's end until the board has come to rest.
  void BlockGame();
  void CheckBallsBorderCross();
  void BlurryTopView(bool show);
  void PlayCheerManyDestroy();
  void destroyAllballs();
  void ExtraTimer(float sec, bool dowhile, Action callback);
  // The bubbles in the grid that can be destroyed, which are the children of `Balls`.
  std::vector<Ball*> GridBalls() const;
  static bool findInArray(const std::vector<Ball*>& list, const Ball* ball) {
    return std::ranges::count(list, ball) > 0;
  }
  bool IsOnlyCenterLeft() const;

  // turn.cpp

  // Starts the end of the turn. It may be started again while it runs.
  void EndTurn() { StartRoutine(SeekAndDestroyAloneBall()); }
  Routine SeekAndDestroyAloneBall();
  void connectNearBallsGlobal();
  void FallBalls(const std::vector<Ball*>& balls);
  void getBallsForMesh();
  void CheckCenterBall();
  void ChangeEveryStep();
  void GetColorsInGame();
  void SetColorsForNewBall();
  Routine CheckColors();

  // destruction.cpp

  // One bubble every fixed step, and `speed` seconds more for each.
  void destroyBallsArray(const std::vector<Ball*>& b, float speed, bool byPower, Action callback);
  void DestroyAround(Ball& thisBall, int radius, Action callback);
  void DestroyLine(Ball& ball, bool waterEffect, Action callback);
  void DestroyLaserLine(Ball& thisBall, Action callback);
  void GrowEffectPub(Ball& thisBall, Action callback);
  void DestroySingle(Object& obj);
  std::vector<Ball*> GetLine(Ball& ball) const;
  // Up to the top of the view, which the line meets at `crosspoint`.
  std::vector<Ball*> GetLaserLineBalls(Vec2 lineStart, Vec2 lineEnd, Vec2& crosspoint) const;
  // Of two endless lines; (0, 0) when they are parallel.
  static Vec2 GetIntersection(Vec2 lineFirstStar, Vec2 lineFirstEnd, Vec2 lineSecondStar, Vec2 lineSecondEnd);
  void AddDestroying(Ball& ball);
  void RemoveDestroying(Ball& ball) { std::erase(destroyingBalls, &ball); }
  bool IsDestroying(const Ball& ball) const {
    return std::ranges::any_of(destroyingBalls, [&ball](const Ref<Ball>& one) { return one.Get() == &ball; });
  }

  // launcher.cpp

  // Swaps the loaded bubble with the next.
  void ChangeBoost();
  void SetBoxCatapultPower(Powerups powerup, BoostType boostType, bool canCancel);
  Routine SetHelpItem(GameHelpType gameHelpType, std::string UseType);
  static Powerups GetPowerupsWithHelpItemType(GameHelpType gameHelp);
  Ball* createFirstBall(Vec2 pos);

  // Set by the scene.
  std::array<Template, 5> gamecreator;  // the grid builder of each TargetType
  float bottomBorder = 0;
  float leftBorder = 0;
  float rightBorder = 0;
  float lowerLineAngle = -3.14f;  // the lowest height that can be aimed at
  Ref<Square> boxCatapult;
  Ref<Square> boxSecond;
  Ref<Square> boxFirst;
  Ref<Object> TopBorder;
  Ref<Object> Balls;
  Ref<Object> InputMask;
  Ref<Object> CanvasScore;
  Ref<CanvasGroup> topCanvasGroup;
  std::array<Ref<StarContorl>, 3> starsObject;
  Ref<CollectBubbles> collectBubbles;
  std::vector<Template> BubbleExplosions;
  Template cheerDestroyManyEffect;
  Template popupScore;
  Template trailing;

  int currentLevel = 0;
  float topBorder = 0;  // the top of the view, or the ceiling of a turning grid
  std::optional<std::vector<MyItemType>> lsFreeItems;
  Ref<Ball> lauchingBall;      // what the next shot fires
  Ref<Ball> lastLauchingBall;  // what the last one did
  Ref<Ball> newBall;           // the shot, until its turn has ended
  Ref<Ball> newBall2;          // the shot, until its turn starts to end
  Ref<Ball> BallOnLine;        // what the aim or the shot is heading for
  bool IsChangeStep = false;   // the launcher has been loaded once: play has begun
  bool limitHasAdd = false;    // this shot has raised the combo
  bool block = false;
  int countOfPreparedToDestroy = 0;
  int countOfDestroyEveryStep = 0;
  std::vector<Ref<Ball>> destroyingBalls;
  // These two are filled and emptied within one frame.
  BallSet animTable;     // the bubbles that a ripple has reached
  BallSet controlArray;  // the bubbles proven attached

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  int UpdateOrder() const override { return kUpdateOrder; }

  void LoadGameCreator();
  void OnBallDestroy(ItemColor col);
  Routine GameBlocker();
  void DropLooseBalls();
  Routine DestroyCor(std::vector<Ref<Ball>> b, float speed, bool byPower, Action callback);
  void WaterEffect(Ball& ball, std::vector<Square*> cells);
  Routine GrowEffect(Ref<Ball> thisBall, Action callback);
  Ball* setBoxBallChanged(Square& box, Ball& newBall);

  int _ComboCount = 0;
  bool bShowTopView = true;
  RoutineHandle blocker_;
};

}  // namespace popcove
