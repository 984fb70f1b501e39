#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/template.h"
#include "gameplay/level/level_data.h"
#include "gameplay/level/palette.h"
#include "gameplay/level/won_level.h"

namespace popcove {

class Ball;
class Boss;
class Square;

struct GridPoint {
  int col;
  int row;
};

// The grid builder, one for each level: it lays out the cells, makes the bubbles, scrolls the grid, keeps the score and
// plays the level's ending. Rows count from the top; odd ones are shifted right and one cell shorter.
class creatorBall : public Component {
 public:
  static constexpr int columns = 11;
  static constexpr int rows = 70;
  static constexpr Vec2 kCellSize{0.67f, 0.58f};
  static constexpr float offsetStep = 0.33f;
  static constexpr float DIFFICULTYLEVEL = 10;
  // One of these is added to the difficulty after a failure.
  static constexpr std::array RatioDif{0.3f, 0.6f, 0.9f};

  static inline Ref<creatorBall> Instance;
  static bool IsLevelMoving() { return Instance && Instance->levelMoving; }
  // Screens squarer than 9:16 show the board at another size.
  static bool IsWideScreen();

  // grid_builder.cpp

  virtual int Score() const { return score; }
  virtual void Score(int value);
  // What a bubble scores as it goes.
  void AddScore(int value);
  // From 0 to 10. The higher it is, the more the player has been failing, and the more a level is eased.
  float PlayerDifficultyLevel() const { return playerDifficultyLevel; }
  void PlayerDifficultyLevel(float value);
  void MoveLevelDown() { StartRoutine(MoveUpDownCor()); }
  Routine ShowLauncher();

  // cells.cpp

  void AddMesh();
  // Both are clamped to the level's size.
  Square& GetSquare(int row, int col) const;
  // Within `radius` steps, the cell itself included.
  std::vector<Square*> GetSquaresAround(const Square& sq, int radius) const;
  // The same cells: the cell itself, then its neighbours, then the rest.
  std::vector<Square*> GetSquaresInRings(const Square& sq, int radius) const;
  // Row by row from `origin` to `section`, both included.
  std::vector<Square*> GetSquares(GridPoint section, GridPoint origin, bool withEmpty) const;
  // The nearest free cell; null when there is none.
  Square* GetSquaresByPoint(Vec2 tPoint);
  void EnableGridColliders();
  void EnableGridCollidersAroundSquare(const Square& sq);
  void OffGridColliders();
  // Gives every cell the bubble that lies on it.
  void getBallsForMesh();

  // placement.cpp

  Ball* createBall(Vec2 vec, ItemColor color, bool newball, const ItemKind* itemKind = nullptr);
  // A bubble of exactly that kind.
  Ball* CreateBallOfKind(Vec2 position, const ItemKind& kind, bool newball);
  void GenerateColorInGame();
  static const ItemKind* GetItemKindByColor(ItemColor color) { return LevelEditorBase::THIS->PlainKind(color); }
  static ItemColor GetRandomColor();
  static ItemColor GetExcludeColor(ItemColor color);
  void createRow(int j);
  void CreateItem(Vec2 pos, const ItemKind& kind) { createBall(pos, kind.color, false); }
  virtual void ReLoadMap() {}

  // endings.cpp

  virtual Routine WinAction();
  virtual Routine LoseAction();
  // Once the goal is met: what the win gives, which is already stored.
  const std::optional<WonLevel>& Won() const { return won_; }
  // Gives the life back and stores all that the win gives, its score and stars counting what the celebration is still
  // to bring; once. The win's sequence does it as it starts, and a mode whose win is shown before that sequence can
  // begin, as when the boss falls or the climber reaches the top, does it as soon as the level is won.
  void DecideWin();
  // What the celebration's bubbles have scored by themselves, the counter held back at the win's score or not. Once
  // they are all gone it is that score, or the win stored what the player was not shown.
  int ScoredByTheEnd() const { return scoredByTheEnd_; }

  // Set by the template.
  Template topCanvasTemplate;
  Template ball_hd;
  Template thePrefab;  // a cell

  Ref<Object> topCanvas;
  Ref<Object> CanvasMoves;
  Ref<Object> BottomPanel;
  Ref<Object> Bubble_game_launcher;
  Ref<Object> Meshes;      // the grid root, which scrolls or turns
  Ref<Object> MeshesBall;  // below it, the bubbles
  Ref<Object> BoxMeshes;   // and the cells
  Ref<Boss> boss;
  std::vector<Ref<Square>> squares;  // row after row
  int totalBallCount = 0;
  int stars = 0;
  // From the start of a shot until the grid has come to rest after it. Nothing is fired meanwhile.
  bool levelMoving = false;

 protected:
  // A cell of a level's map that holds something.
  struct LayoutCell {
    int row;
    int col;
    const ItemKind* kind;
  };
  static std::vector<LayoutCell> Layout(const LevelData::Map& pMap);

  void OnCreate() override;
  void Start() override;
  virtual void MoveUpDown();
  virtual Routine MoveUpDownCor();
  virtual void LoadMap(const LevelData::Map& pMap);
  virtual void CreateCenterBall(Vec2 pos, const ItemKind& itemKind);
  // The colours of the bubbles that the play has already set falling or bursting, which a win decided before the
  // level's status says so counts as destroyed.
  virtual std::vector<ItemColor> BubblesOnTheirWayOut() const;

 private:
  int UpdateOrder() const override;
  void createMesh();
  Vec2 CellPosition(int row, int col) const;
  void AddNeighbours(const Square& sq, std::vector<Square*>& cells) const;
  const ItemKind* DealKind();
  void EaseLevel(std::vector<Ball*> plain, const std::vector<Ball*>& topRow, int placed);
  Routine Scroll(bool isFirstMove);
  void ShowControls(bool show);
  void TrackLevelBeginEvent();
  int ScoreStillToCome() const;
  int StarsAt(int points) const;
  Routine ThrowOutMovesLeft(Ref<Object> target);
  Routine ThrowOutTheRest();
  Routine Celebrate();

  int lastRow = -1;
  float meshMinPosy = -1.03f;
  std::vector<ItemColor> listOrderColor;  // still to be dealt
  float playerDifficultyLevel = 0;
  int score = 0;
  std::optional<WonLevel> won_;
  int scoredByTheEnd_ = 0;
};

}  // namespace popcove
