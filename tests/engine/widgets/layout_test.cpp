/*
 * Checks the places and sizes that row, column and grid layouts give. Each test builds objects
 * under a canvas and runs frames so that the layouts act. Positions are then read from the
 * parent's centre, at the child's pivot.
 */
#include "engine/widgets/layout.h"

#include "widget_test.h"

namespace popcove {
namespace {

using LayoutTest = WidgetTest;

TEST_F(LayoutTest, ARowClosesUpWhenAChildIsHiddenButLetsChildrenBeMoved) {
  Object& row = canvas.AddChild("row");
  row.Add<RowLayout>(10);
  Object& a = row.AddChild("a", {}, {100, 50});
  Object& b = row.AddChild("b", {}, {40, 20});
  b.Pivot({0, 0});
  row.AddChild("backing", {}, {500, 500}).Add<IgnoreLayout>();
  RunFrames();
  // 100 + 10 + 40 is 150, so the row runs from -75 to 75: a is centred at -25, and b, placed by
  // its lower left corner, begins at 35.
  EXPECT_EQ(a.LocalPosition(), Vec2(-25, 0));
  EXPECT_EQ(b.LocalPosition(), Vec2(35, -10));

  a.LocalPosition({7, 7});
  RunFrames();
  EXPECT_EQ(a.LocalPosition(), Vec2(7, 7));

  b.Active(false);
  RunFrames();
  EXPECT_EQ(a.LocalPosition(), Vec2(0, 0));
}

TEST_F(LayoutTest, NestedLayoutsFitTheirContentInOneFrame) {
  auto& column = canvas.AddChild("column", {}, {400, 0}).Add<ColumnLayout>(20);
  column.fitHeight = true;
  column.padding = {0, 5};
  Object& header = column.Self().AddChild("header", {}, {400, 60});
  auto& grid = column.Self().AddChild("grid", {}, {330, 0}).Add<GridLayout>(0, Vec2{10, 10});
  grid.fitHeight = true;
  for (int i = 0; i < 4; ++i) grid.Self().AddChild("cell", {}, {100, 100});
  RunFrames();

  // 5 + 60 + 20 + 210 + 5 is 300, the 210 being two grid rows of 100 with 10 between.
  EXPECT_EQ(column.Self().Size(), Vec2(400, 300));
  EXPECT_EQ(header.LocalPosition(), Vec2(0, 115));
  EXPECT_EQ(grid.Self().Child(2).LocalPosition(), Vec2(110, 55));
  EXPECT_EQ(grid.Self().Child(3).LocalPosition(), Vec2(-110, -55));
}

}  // namespace
}  // namespace popcove
