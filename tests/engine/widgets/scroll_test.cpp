/*
 * Drives a scroll view and a recycling list by finger, wheel and code, and checks where the
 * content comes to rest. The fixture's helpers post the input and run frames, so an expectation
 * sees the state after them. Both fixtures centre their box on the canvas, which puts y = 0 in the
 * middle of the view. The list tests use a small subclass that names cells by item, so that an
 * item's place can be looked up.
 */
#include <gmock/gmock.h>

#include "engine/widgets/button.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/scroll_view.h"
#include "widget_test.h"

namespace popcove {
namespace {

using testing::ElementsAre;

class ScrollViewTest : public WidgetTest {
 protected:
  // Top anchor and top pivot make the anchored y zero at the start, and it grows as the content
  // moves up: 3000 of content in a view of 400 scrolls from 0 to 2600.
  ScrollViewTest() {
    content.Anchor({0.5f, 1});
    content.Pivot({0.5f, 1});
    view.content = content;
  }

  float Scrolled() const { return content.AnchoredPosition().y; }

  ScrollView& view = Box(canvas, "view", {}, {400, 400}).Add<ScrollView>();
  // Must stay below view, since members are initialised in the order of their declaration and this
  // one is made as a child of it.
  Object& content = view.Self().AddChild("content", {}, {400, 3000});
};

TEST_F(ScrollViewTest, AButtonKeepsAShakyTapAndHandsOverADrag) {
  int clicks = 0;
  auto& button = Box(content, "row", {}, {400, 3000}).Add<Button>();
  button.onClick.Add({this, [&] { ++clicks; }});

  Press({});
  Move({3, 6});
  Release();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Scrolled(), 0);

  Press({});
  Slide({60, 100}, 5);
  EXPECT_FALSE(button.IsPressed());
  RunSeconds(0.5);
  Release();
  RunSeconds(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(Scrolled(), 100, 0.1) << "a finger that has stopped flings nothing";
  EXPECT_EQ(content.AnchoredPosition().x, 0);
}

TEST_F(ScrollViewTest, AFlingGlidesUntilItIsCaughtAndTheCatchPressesNothing) {
  auto& button = Box(content, "row", {}, {400, 3000}).Add<Button>();
  Press({0, -150});
  Slide({0, 200}, 10);
  Release();
  RunSeconds(0.3);
  EXPECT_GT(Scrolled(), 400);

  Press({});
  float caught = Scrolled();
  RunSeconds(0.3);
  EXPECT_EQ(Scrolled(), caught);
  EXPECT_FALSE(button.IsPressed());
}

TEST_F(ScrollViewTest, TheEndsGiveAndSpringBackExactly) {
  Press({0, 150});
  Slide({0, -300}, 10);
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
  Release();
  RunSeconds(1);
  EXPECT_EQ(Scrolled(), 0);

  view.Velocity({0, 20000});
  RunSeconds(2);
  EXPECT_EQ(Scrolled(), 2600);
  EXPECT_EQ(view.NormalizedPosition().y, 0);

  content.Size({400, 100});
  RunSeconds(2);
  EXPECT_EQ(Scrolled(), 0) << "short content rests at the top";
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinTheEndsUnlessScrollingIsOff) {
  auto turn = [&](float amount) {
    Input::Post(WheelInput{amount});
    RunFrames();
    return Scrolled();
  };
  Move({});
  EXPECT_GT(turn(-0.1f), 0);
  EXPECT_EQ(turn(0.5f), 0);
  view.vertical = false;
  EXPECT_EQ(turn(-0.1f), 0);
}

// Odd items are `oddSize` tall and need cells of their own kind.
class Numbers : public RecyclingList {
 public:
  float oddSize = 100;
  int made = 0;

  std::vector<int> Shown() const {
    std::vector<int> indices;
    for (ListCell* cell : VisibleCells()) indices.push_back(cell->Index());
    return indices;
  }
  float CentreOf(int index) const { return Self().FindChild(std::to_string(index))->LocalPosition().y; }

 private:
  float SizeOf(int index) const { return index % 2 ? oddSize : 100; }
  ListCell* CreateCell(int index) override {
    ++made;
    return MakeCell<ListCell>(Template("cell", [&](Object& root) { root.Size({300, SizeOf(index)}); }));
  }
  // Another cell may still carry the name of this index from an earlier binding. It is renamed
  // first, or FindChild could return it and CentreOf would measure the wrong cell.
  void BindCell(ListCell& cell) override {
    if (Object* stale = Self().FindChild(std::to_string(cell.Index()))) stale->Name("spare");
    cell.Self().Name(std::to_string(cell.Index()));
  }
  // A cell keeps the height it was made with, so one of 100 cannot stand in for an item of 250.
  bool CanReuse(const ListCell& cell, int index) const override { return cell.Self().Size().y == SizeOf(index); }
};

class ListTest : public WidgetTest {
 protected:
  Numbers& list = Box(canvas, "list", {}, {300, 300}).Add<Numbers>();
};

TEST_F(ListTest, AFewCellsServeALongListOfUnevenItems) {
  list.oddSize = 250;
  list.ResetItems(1000);
  EXPECT_THAT(list.Shown(), ElementsAre(0, 1));

  list.JumpTo(501, 0.5f, 0.5f);
  // Item 501 covers -125 to 125 of the 300, which leaves 25 at each end for its neighbours.
  EXPECT_THAT(list.Shown(), ElementsAre(500, 501, 502));
  EXPECT_FLOAT_EQ(list.CentreOf(501), 0);

  // Item 499 is measured as it comes in, which must not jolt the others.
  Press({0, 100});
  Slide({0, -200}, 10);
  EXPECT_NEAR(list.CentreOf(501), -200, 0.1);
  // 501 now reaches up to -75, 500 fills the next 100 up to 25, and the 250 of 499 above that has
  // its centre at 150.
  EXPECT_NEAR(list.CentreOf(499), 150, 0.1);
  Release();

  list.JumpTo(999);
  EXPECT_FLOAT_EQ(list.CentreOf(999), -25);
  EXPECT_EQ(list.NormalizedPosition(), 0);
  EXPECT_LE(list.made, 5);

  list.ResetItems(1);
  EXPECT_THAT(list.Shown(), ElementsAre(0));
  list.ResetItems(0);
  RunFrames();
  for (Object* cell : list.Self().Children()) EXPECT_FALSE(cell->Active());
}

TEST_F(ListTest, AReversedListStartsAtTheBottomAndInsertingKeepsTheView) {
  list.reversed = true;
  list.ResetItems(10);
  EXPECT_FLOAT_EQ(list.CentreOf(0), -100);

  list.JumpTo(4);
  ListCell* lowest = list.VisibleCells().front();
  list.InsertItems(0, 2);
  // Three items of 100 fill the view, so 4, 5 and 6 were shown. Two new items before them only
  // raise the indices; the cells stay where they were.
  EXPECT_THAT(list.Shown(), ElementsAre(6, 7, 8));
  EXPECT_EQ(lowest->Index(), 6);
  EXPECT_FLOAT_EQ(lowest->Self().LocalPosition().y, -100);
}

TEST_F(ListTest, AHorizontalListFollowsTheFingerAndTheWheel) {
  list.horizontal = true;
  list.ResetItems(10);
  Press({100, 0});
  Slide({-150, 40}, 5);
  // Each cell is 300 wide, as wide as the list, so item 1 starts at 300 and the drag of -150
  // brings it to 150.
  EXPECT_NEAR(list.VisibleCells()[1]->Self().LocalPosition().x, 150, 0.1);
  Release();

  Input::Post(WheelInput{1});
  RunFrames();
  EXPECT_THAT(list.Shown(), ElementsAre(0));
}

TEST_F(ListTest, ASpinningReelRollsOnwardsToItsItemAndReportsOnce) {
  list.looping = true;
  list.ResetItems(5);
  for (float speed : {3000, -3000}) {
    int stops = 0;
    list.JumpTo(1);
    list.Velocity({0, speed});
    RunSeconds(0.5);
    list.ScrollTo(4, 0.3f, 0, 0, {this, [&] { ++stops; }});
    ListCell* middle = list.VisibleCells()[1];
    float before = middle->Position().y;
    RunFrames();
    // The product is positive only if the cell moves the way the reel spins, whichever sign the
    // speed has.
    EXPECT_GT((middle->Position().y - before) * speed, 0);
    RunSeconds(0.25);
    EXPECT_EQ(stops, 0);
    RunSeconds(1);
    EXPECT_EQ(stops, 1);
    EXPECT_THAT(list.Shown(), ElementsAre(4, 0, 1));
    EXPECT_FLOAT_EQ(list.CentreOf(0), 0);
  }
}

TEST_F(ListTest, AListenerCanFenceOffPartOfTheListDuringADrag) {
  list.ResetItems(13);
  list.NormalizedPosition(0.4);
  list.onPositionChanged.Add({this, [&](double position) {
                                // Lets 0.5 itself pass, so a report caused by the call below would
                                // not set the position again.
                                if (position <= 0.5) return;
                                list.StopMovement();
                                list.NormalizedPosition(0.5);
                              }});
  Press({0, 140});
  Slide({0, -400}, 10);
  EXPECT_DOUBLE_EQ(list.NormalizedPosition(), 0.5);
  Slide({0, 100}, 5);
  // Of 13 items, 1300 tall, 1000 can scroll, so 100 back is 0.1. The drag counts from the fence at
  // 0.5, not from where the finger would have taken the list without it.
  EXPECT_NEAR(list.NormalizedPosition(), 0.4, 1e-3);
}

}  // namespace
}  // namespace popcove
