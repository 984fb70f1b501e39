// What ends up on the screen, read back from screenshots.
#include "engine/app/screen.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/glyph_atlas.h"
#include "engine/draw/hole_mask.h"
#include "engine/draw/label.h"
#include "engine/draw/picture_load.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/draw/texture.h"
#include "engine/ports/graphics.h"
#include "engine/ports/port.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

constexpr Color kRed = Color::Hex(0xff0000);

// Puts things on a canvas, takes a screenshot and compares single pixels. The screen is half the
// canvas's 720 by 1280 units each way, which keeps the pictures small, and the checks use canvas
// coordinates throughout.
class PictureTest : public EngineTest {
 protected:
  PictureTest() {
    Screen::Size({360, 640});
    canvas.Add<Canvas>();
  }

  template <class T = Image>
  T& Add(Vec2 position, Vec2 size, auto... args) {
    return canvas.AddChild("Thing", position, size).Add<T>(args...);
  }
  // Reads from the last screenshot, so Screenshot has to run after the scene is set up and before
  // this.
  Color At(Vec2 onCanvas) { return screen.ColorAt(Camera::WorldToScreen(canvas.LocalToWorld(onCanvas))); }

  Object& canvas = Object::Create("Canvas");
};

TEST_F(PictureTest, FilledImagesShowTheirShare) {
  struct Case {
    Fill fill;
    float amount;
    Vec2 shown, hidden;
  };
  // Each pair of points lies just on either side of the fill's edge. A share of 0.3 from the left
  // covers -50 to -20, so -25 shows and -15 does not. Round fills start at the top: 0.125 is 45
  // degrees, {20, 40} lies at 27 and {40, 20} at 63.
  const Case kCases[] = {{Fill::FromLeft, 0.3f, {-25, 0}, {-15, 0}},
                         {Fill::FromRight, 0.3f, {25, 0}, {15, 0}},
                         {Fill::FromBottom, 0.3f, {0, -25}, {0, -15}},
                         {Fill::FromTop, 0.3f, {0, 25}, {0, 15}},
                         {Fill::Clockwise, 0.125f, {20, 40}, {40, 20}},
                         {Fill::Clockwise, 0.875f, {-40, 20}, {-20, 40}},
                         {Fill::CounterClockwise, 0.375f, {-40, -20}, {-20, -40}},
                         {Fill::CounterClockwise, 0.625f, {20, -40}, {40, -20}}};
  // The row comes from the case's place in the array, so the cases must be passed on by reference;
  // a copy would have no valid index. The eight rows run from -480 to 360 with gaps of 20.
  auto place = [&](const Case& test) { return Vec2{0, (&test - kCases) * 120 - 480}; };
  for (const Case& test : kCases) {
    Image& image = Add(place(test), {100, 100}, kRed);
    image.FillMethod(test.fill);
    image.FillAmount(test.amount);
  }
  Screenshot("fills");
  for (const Case& test : kCases) {
    EXPECT_EQ(At(place(test) + test.shown), kRed) << &test - kCases;
    EXPECT_EQ(At(place(test) + test.hidden), kBlack) << &test - kCases;
  }
}

TEST_F(PictureTest, ASpriteInACanvasIsClippedAndFaded) {
  Object& window = Add<ClipRect>({0, 300}, {100, 100}).Self();
  window.Add<CanvasGroup>().Alpha(0.5f);
  Object& sprite = window.AddChild("Sprite").Add<SpriteRenderer>(Sprite::White()).Self();
  // At 300 units the turned sprite covers the whole window, so any black inside the clip would be
  // a fault of the clipping and not of the sprite's shape.
  sprite.LocalScale(300 / Sprite::White().WorldSize().x);
  sprite.LocalRotation(30);
  Screenshot("clipping");
  // White at half alpha over black gives 0.5.
  EXPECT_NEAR(At({45, 345}).r, 0.5f, 0.02f);
  EXPECT_EQ(At({55, 300}), kBlack);
  EXPECT_EQ(At({0, 245}), kBlack);
}

TEST_F(PictureTest, HolesShowWhatIsBeneathAndGreyingTakesTheColourOut) {
  Add({0, 300}, {300, 300}, "kit/button_green");
  Add({0, -300}, {300, 300}, "kit/button_green").Greyed(true);
  Add<HoleMask>({0, 300}, {400, 400}, kRed).RoundHole({}, 100);
  Add<HoleMask>({0, -300}, {400, 400}, kRed).SquareHole(Rect::Around({}, {200, 200}));
  Screenshot("holes");
  EXPECT_GT(At({0, 300}).g, At({0, 300}).r + 0.2f);
  // This point is 85 off the centre both ways, or 120 in a straight line. That is outside the
  // round hole, while the same offset in the square hole below shows the button.
  EXPECT_EQ(At({85, 385}), kRed);
  EXPECT_EQ(At({150, 300}), kRed);
  // Equal red and green mean the colour is gone, and the next check rules out plain black.
  EXPECT_EQ(At({85, -215}).r, At({85, -215}).g);
  EXPECT_GT(At({85, -215}).r, 0.3f);
  EXPECT_EQ(At({0, -150}), kRed);
}

// A greyed icon takes its own part of the page, not a grey copy of the whole atlas.
TEST(GreyPart, HoldsThePictureAndTheMarginThatFilteringReadsAndNoMore) {
  Texture page{.width = 2048, .height = 1974, .file = "Art/atlas.png"};
  struct Case {
    const char* name;
    int left, top, width, height;  // of the picture, in texels
    int partLeft, partTop, partWidth, partHeight;
  };
  // The part adds two texels on every side, widens to even numbers and stops at the page's edges.
  // In the first case 101 - 2 = 99 goes down to 98 and 201 + 2 = 203 goes up to 204, a width of
  // 106. In the last, 2050 is cut to 2048, a width of 50.
  const Case cases[] = {
      {"inside the page", 101, 50, 100, 100, 98, 48, 106, 104},
      {"at its top left corner", 0, 1, 30, 20, 0, 0, 32, 24},
      {"at its bottom right corner", 2000, 1950, 48, 24, 1998, 1948, 50, 26},
  };
  for (const Case& each : cases) {
    Rect uv = page.Uv(each.left, each.top, each.width, each.height);
    const std::shared_ptr<Texture>& part = page.GreyPart(uv);
    EXPECT_TRUE(part->greyed && part->part && part->file == page.file) << each.name;
    EXPECT_EQ((std::array{part->left, part->top, part->width, part->height}),
              (std::array{each.partLeft, each.partTop, each.partWidth, each.partHeight}))
        << each.name;
    // The same texels, counted from the part's corner.
    Vec2 corner = part->FromPage(uv.min, page) * Vec2{part->width, part->height};
    EXPECT_NEAR(corner.x, static_cast<float>(each.left - each.partLeft), 1e-3f) << each.name;
    // Texels count down from the top while uv counts up, so uv.min is the picture's lower left
    // corner and lies at top + height.
    EXPECT_NEAR(corner.y, static_cast<float>(each.top + each.height - each.partTop), 1e-3f) << each.name;
    // Asking again returns the same part, which is why the page ends up with one part for each
    // case.
    EXPECT_EQ(page.GreyPart(uv), part) << each.name;
  }
  EXPECT_EQ(page.greyParts.size(), std::size(cases));
}

TEST_F(PictureTest, SliceBordersKeepTheirSizeUntilTheyMustShrink) {
  Image& panel = Add({}, {600, 900}, "kit/panel");
  const Borders& border = panel.Picture().Border();
  // The first quad is a corner slice, and its first two points span the slice's width.
  auto cornerWidth = [] {
    DrawList list;
    list.Build(Canvas::kReferenceSize);
    return list.Batches()[0].points[1].position.x - list.Batches()[0].points[0].position.x;
  };
  EXPECT_NEAR(cornerWidth(), border.left, 0.01f);
  // The height now holds just half of the two borders, so they shrink by half. The left border
  // shrinks by the same factor although the width has room to spare, which keeps the corners in
  // proportion.
  panel.Self().Size({600, (border.top + border.bottom) / 2});
  EXPECT_NEAR(cornerWidth(), border.left / 2, 0.01f);
}

TEST_F(PictureTest, OutlinedTextIsCentredAndSurvivesAFullGlyphPage) {
  Add<Label>({}, {}, "I", 300).Outline(kRed, 20);
  auto expectTheLetter = [this] {
    Screenshot("letter");
    // Mirrored points must agree, which fails as soon as the letter sits off centre.
    for (Vec2 side : {Vec2{1, 1}, Vec2{-1, -1}}) {
      EXPECT_EQ(At(side * Vec2{20, 95}), kWhite);
      EXPECT_EQ(At(side * Vec2{0, 120}), kRed);
      EXPECT_EQ(At(side * Vec2{0, 140}), kBlack);
    }
  };
  expectTheLetter();
  // The full page that follows the first keeps what that held: the text on screen is not rasterised again.
  struct CountingFonts : Fonts {
    std::optional<float> Advance(FontFace face, char32_t c) override { return real->Advance(face, c); }
    float Kerning(FontFace face, char32_t l, char32_t r) override { return real->Kerning(face, l, r); }
    GlyphBitmap Rasterise(FontFace face, char32_t c, int size, float outline) override {
      ++rasterised;
      return real->Rasterise(face, c, size, outline);
    }
    // This is read before the counting fonts are plugged in. Afterwards Port would return this
    // very object and the forwarding calls would never end.
    Fonts* real = &Port<Fonts>();
    int rasterised = 0;
  } fonts;
  Plug<Fonts>(&fonts);
  for (int page = 0; page < 2; ++page) {
    // Holding the old page keeps its address from being reused, so the comparison below reliably
    // tells when a new page has replaced it.
    std::shared_ptr<Texture> first = GlyphAtlas::Get().Page();
    for (char32_t c = U'一'; GlyphAtlas::Get().Page() == first; ++c)
      GlyphAtlas::Get().Find(FontFace::Chinese, c, 200, 0);
    // Filling the page rasterises many glyphs, so the count restarts here to cover only the
    // redrawn letter.
    fonts.rasterised = 0;
    expectTheLetter();
    // Only a second full page starts empty.
    EXPECT_EQ(fonts.rasterised > 0, page == 1);
  }
  Plug<Fonts>(fonts.real);
}

TEST_F(PictureTest, SpritesComeFromPathsAndFromPictureFilesOnly) {
  std::string png = *resources.Read("Art/ui_0.png");
  EXPECT_GT(Sprite::FromBytes(png).Size().x, 100);
  EXPECT_FALSE(Sprite::FromBytes(png.substr(0, 40)));
  EXPECT_FALSE(Sprite::FromBytes("<html>"));
  EXPECT_FALSE(Sprite::FromBytes(""));
  // Find answers a missing path quietly with an empty sprite, whereas the constructor also logs an
  // error.
  EXPECT_FALSE(Sprite::Find("no/such"));
  EXPECT_TRUE(Log::Errors().empty());
  EXPECT_FALSE(Sprite("no/such"));
  EXPECT_EQ(Log::TakeErrors().size(), 1u);
}

TEST_F(PictureTest, ALoadWaitsForItsPixelsAndTheLastReleaseFreesThem) {
  // Stands in for graphics whose pixels take a while: nothing counts as prepared until the flag is
  // set, and releases are counted.
  struct SlowGraphics : Graphics {
    std::optional<Vec2> Measure(std::string_view) override { return {}; }
    bool Prepare(const std::shared_ptr<Texture>&) override { return ready; }
    void Release(const Texture&) override { ++releases; }
    bool ready = false;
    int releases = 0;
  } graphics;
  Plug<Graphics>(&graphics);

  std::vector<Sprite> arrived;
  Callback<Sprite> done = Unowned([&arrived](const Sprite& sprite) { arrived.push_back(sprite); });
  PictureLoad kept("kit/panel", done);
  PictureLoad dropped("kit/panel", done);
  RunFrames(2);
  EXPECT_FALSE(kept.IsDone());
  // Releasing a load that is still waiting cancels its callback, so one sprite arrives and not
  // two. The texture stays because the other load still holds it.
  dropped.Release();
  graphics.ready = true;
  RunFrames(2);
  EXPECT_EQ(arrived, std::vector{Sprite("kit/panel")});
  EXPECT_EQ(graphics.releases, 0);
  kept.Release();
  EXPECT_EQ(graphics.releases, 1);
}

}  // namespace
}  // namespace popcove
