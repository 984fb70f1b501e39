// The drawing order, canvases, and the queries that follow from them.
#include <gmock/gmock.h>

#include "engine/app/screen.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/hit_test.h"
#include "engine/draw/hole_mask.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite_renderer.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

using testing::ElementsAre;

// Builds small trees and compares space-separated names, back to front for the drawing order and
// front to back for hits. The canvas gets its component in the constructor, after the members
// exist, and adds nothing to the order while it is empty.
class OrderTest : public EngineTest {
 protected:
  OrderTest() { canvas.Add<Canvas>(); }

  static SpriteRenderer& AddSprite(Object& parent, const char* name, int order) {
    return parent.AddChild(name).Add<SpriteRenderer>("kit/knob", order);
  }
  static Object& AddImage(Object& parent, const char* name, Vec2 position = {}) {
    return parent.AddChild(name, position, {200, 200}).Add<Image>().Self();
  }
  static std::string Order() {
    std::string names;
    for (const DrawItem& item : ItemsInDrawOrder()) names += item.drawable->Self().Name() + " ";
    return names;
  }
  // The point is given in canvas units and goes through the world to the screen, because hits are
  // looked up by screen position.
  std::string Hits(Vec2 onCanvas) {
    std::string names;
    for (Graphic* hit : GraphicsAt(Camera::WorldToScreen(canvas.LocalToWorld(onCanvas))))
      names += hit->Self().Name() + " ";
    return names;
  }

  Object& canvas = Object::Create("Canvas");
};

// The layer outranks the order, so "sky" with 99 still comes first and "flying" with -5 last. At
// equal order the greater depth is drawn earlier. The group's 50 and -50 count only inside it, and
// as a whole it sorts below the sprites of order 1.
TEST_F(OrderTest, TheBoardSortsByLayerOrderAndDepthAndAGroupAsOne) {
  Object& board = Object::Create("Board");
  AddSprite(board, "flying", -5).Layer(SortingLayer::UI);
  AddSprite(board, "near", 1);
  AddSprite(board, "far", 1).Self().Depth(2);
  Object& rig = board.AddChild("Rig");
  AddSprite(rig, "head", 50);
  AddSprite(rig, "body", -50);
  rig.Add<SortingGroup>();
  AddSprite(board, "sky", 99).Layer(SortingLayer::Background);
  AddSprite(board, "inactive", 0).Active(false);
  AddSprite(board, "disabled", 0).Enabled(false);
  EXPECT_EQ(Order(), "sky body head far near flying ");
}

TEST_F(OrderTest, ACanvasDrawsInTreeOrderUnlessOneInsideOverridesIt) {
  Object& lifted = AddImage(canvas, "lifted");
  AddSprite(canvas, "sprite", 500);
  Object& rig = canvas.AddChild("Rig");
  // Inside a canvas neither this -9 nor the 500 above moves anything. The group still sorts its
  // own sprites, so "body" with 1 precedes "head" with 2.
  rig.Add<SortingGroup>().Order(-9);
  AddSprite(rig, "head", 2);
  AddSprite(rig, "body", 1);
  AddImage(canvas, "mask");
  auto& inner = lifted.Add<Canvas>();
  // The order has no effect until sorting is overridden.
  inner.Order(101);
  EXPECT_EQ(Order(), "lifted sprite body head mask ");

  inner.OverrideSorting(true);
  EXPECT_EQ(Order(), "sprite body head mask lifted ");
  EXPECT_EQ(Hits({}), "lifted mask ");
  // A nested canvas keeps its size instead of covering the view as a root does.
  EXPECT_EQ(lifted.Size(), Vec2(200, 200));
}

TEST_F(OrderTest, ARootCanvasCoversTheViewAndNeverCutsTheLayout) {
  auto& camera = Object::Create("Camera").Add<Camera>();
  Object& corner = canvas.AddChild("Corner");
  corner.Anchor({1, 1});
  // The scale is the smaller of width / 720 and height / 1280, and the other side gains room. For
  // 1536 by 2048 that is min(2.13, 1.6) = 1.6, which gives 960 by 1280 units.
  const std::pair<Vec2, Vec2> kCases[] = {
      {{1080, 1920}, {720, 1280}}, {{1080, 2340}, {720, 1560}}, {{1536, 2048}, {960, 1280}}};
  for (auto [pixels, units] : kCases) {
    Screen::Size(pixels);
    // Moving and zooming the camera every round shows that the canvas follows the view.
    camera.OrthographicSize(camera.OrthographicSize() + 3);
    camera.Position(camera.Position() + Vec2{2, 40});
    RunFrames();
    EXPECT_LT(Distance(canvas.Size(), units), 0.01f);
    EXPECT_LT(Distance(Camera::WorldToScreen(corner.Position()), pixels), 0.1f);
    EXPECT_LT(Distance(Camera::ScreenToWorld(pixels), corner.Position()), 0.001f);
  }
}

TEST_F(OrderTest, HitsRespectClippingGroupsAndHoles) {
  AddImage(canvas, "back");
  Object& window = canvas.AddChild("Window", {}, {100, 100});
  window.Add<ClipRect>();
  Object& cell = AddImage(window, "cell");
  cell.AddChild("caption", {}, {200, 200}).Add<Label>("Hi");
  EXPECT_EQ(Hits({40, 0}), "cell back ");
  // The window clips at 50, so the part of the cell that reaches beyond it takes no hits.
  EXPECT_EQ(Hits({60, 0}), "back ");

  auto& group = window.Add<CanvasGroup>();
  // A faded or non-interactable group still stops the pointer; what takes it out of the hits is
  // BlocksPointer.
  group.Alpha(0);
  group.Interactable(false);
  EXPECT_EQ(Hits({}), "cell back ");
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(cell));
  group.BlocksPointer(false);
  EXPECT_EQ(Hits({}), "back ");
  group.BlocksPointer(true);
  cell.LocalScale(0);
  EXPECT_EQ(Hits({}), "back ");

  canvas.AddChild("mask", {}, {720, 1280}).Add<HoleMask>().PassThrough(&window);
  // Over the window the mask lets the pointer through, and the cell scaled to nothing is no target
  // either, which leaves the back. At 60 the mask itself is hit again.
  EXPECT_EQ(Hits({40, 0}), "back ");
  EXPECT_EQ(Hits({60, 0}), "mask back ");
}

TEST_F(OrderTest, OnlyLabelsThatShowAreVisible) {
  auto add = [](Object& parent, Vec2 at) -> Label& { return parent.AddChild("Text", at, {100, 40}).Add<Label>("Hi"); };
  Object& window = canvas.AddChild("Window", {}, {200, 200});
  window.Add<ClipRect>();
  // This label spans 70 to 110 and the window ends at 100, so being partly cut off still counts as
  // visible.
  Label& shown = add(window, {0, 90});
  add(window, {0, 300});
  add(canvas, {900, 0});
  add(canvas, {}).Text("");
  add(canvas, {}).Self().Add<CanvasGroup>().Alpha(0);
  EXPECT_THAT(VisibleLabels(), ElementsAre(&shown));
}

TEST_F(OrderTest, BatchesMergeOnlyWhereTheOrderCannotShow) {
  for (int row = 0; row < 5; ++row) AddImage(canvas, "Row", {0, row * 220 - 440}).AddChild("Text").Add<Label>("Hi");
  DrawList list;
  list.Build(Screen::Size());
  // The rows are 200 high and 220 apart, so they never overlap. Drawing the images together and
  // then the texts looks the same as the alternating tree order.
  EXPECT_EQ(list.Batches().size(), 2u);

  // The cover lies over the middle row's text. Merged with the other images it would slip beneath
  // that text, so it needs a batch of its own.
  AddImage(canvas, "Cover");
  list.Build(Screen::Size());
  EXPECT_EQ(list.Batches().size(), 3u);
}

}  // namespace
}  // namespace popcove
