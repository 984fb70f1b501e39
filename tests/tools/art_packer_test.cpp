/*
 * Tests the art packer at several depths: the expansion of sources through Read, whole atlases
 * written to disk and read back through Build, and the placing of bare rectangles through Pack.
 * The fixture gives each test a fresh folder that holds its `ui` sources, its cache and the `Art`
 * output. A test writes drawings there, reads or builds them, and compares the result with values
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>

#include "art_packer/atlas.h"
#include "art_packer/image.h"
#include "art_packer/packing.h"

namespace popcove::art {
namespace {

class ArtPacker : public testing::Test {
 protected:
  // The cache is moved into the test's own folder, so no result of an earlier run can hide a
  // mistake. `root_` is a member initializer and therefore already set when this body runs.
  ArtPacker() { setenv("POPCOVE_ASSET_CACHE", (root_ / "cache").c_str(), 1); }
  ~ArtPacker() override { remove_all(root_); }

  void Write(const std::string& file, std::string_view text) { WriteAtomically(root_ / "ui" / file, text); }

  std::vector<Drawing> Read() {
    SourceSet sources;
    AddAtlasSources(sources, root_ / "ui");
    sources.RequireUniqueNames();
    return sources.Drawings();
  }

  nlohmann::json Build() {
    WriteAtlas("ui", Read(), root_);
    return nlohmann::json::parse(ReadFile(root_ / "Art/ui.json"));
  }

  const Path root_ = TemporaryBeside(Path(testing::TempDir()) / "art");
};

// Traced for `blue`: cut="drop" picks _cuts/drop.svg, which writes "blue #39f" and includes
// shine.svg, found beside drop.svg. There fill is overridden to white while size="2" is inherited
// from the outer include, giving "white 2". The comment disappears before its undefined {{x}} can
// count as a mistake.
TEST_F(ArtPacker, ExpandsVariantsAndNestedIncludes) {
  Write("kit/gem.svg", R"(<?variant blue fill="#39f" cut="drop"?><?variant /ruby fill='red' cut="drop"?>)"
                       R"(<svg viewBox="0 0 9 9"><!-- {{x}} --><?include _cuts/{{cut}}.svg size="2"?></svg>)");
  Write("kit/_cuts/drop.svg", R"({{variant}} {{fill}} <?include shine.svg fill="white"?>)");
  Write("kit/_cuts/shine.svg", "{{fill}} {{size}}");

  const auto drawings = Read();
  ASSERT_EQ(drawings.size(), 3u);
  EXPECT_EQ(drawings[1].name, "kit/gem_blue");
  EXPECT_EQ(drawings[1].svg, R"(<svg viewBox="0 0 9 9">blue #39f white 2</svg>)");
  // A leading slash makes the variant's name the whole name; without it the name is appended to
  // the file's, as in kit/gem_blue.
  EXPECT_EQ(drawings[2].name, "ruby");
}

// Each case overwrites the same bad.svg, and the message must name that file even when the trouble
// lies in an include. In the fifth case variant `a` becomes bad_a, which `/bad_a` then claims
// again. Build is used rather than Read because the unclosed <g> is reported by the renderer.
TEST_F(ArtPacker, NamesTheFileAndTheMistake) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<svg viewBox="0 0 9 9">{{tone}}</svg>)", "{{tone}}"},
      {R"(<svg viewBox="0 0 9 9"><?include _gone.svg?></svg>)", "_gone.svg"},
      {R"(<svg viewBox="0 0 9 9"><?include bad.svg?></svg>)", "includes itself"},
      {R"(<svg viewBox="0 0 9 9"><feDropShadow/></svg>)", "feDropShadow"},
      {R"(<?variant a?><?variant /bad_a?><svg viewBox="0 0 9 9"/>)", "already drawn"},
      {R"(<svg viewBox="0 0 9 9" data-border="5 0 5 0"/>)", "data-border"},
      {R"(<svg/>)", "no size"},
      {R"(<svg viewBox="0 0 9 9"><g></svg>)", "rsvg-convert"},
  };
  for (const auto& [source, complaint] : cases) {
    Write("bad.svg", source);
    try {
      Build();
      ADD_FAILURE() << "accepted " << source;
    } catch (const std::runtime_error& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("bad.svg"), std::string::npos) << message;
      EXPECT_NE(message.find(complaint), std::string::npos) << message;
    }
  }
}

TEST_F(ArtPacker, WritesBledExtrudedSpritesAndFollowsEdits) {
  const auto drawFlag = [&](const std::string& colour) {
    Write("flag.svg", R"(<svg width="20" height="8" data-pivot="5 8" data-border="1 2 3 4">)"
                      R"(<rect width="10" height="8" fill=")" +
                          colour + R"("/></svg>)");
  };
  drawFlag("blue");
  Write("sky.svg", R"(<svg width="600" height="600"/>)");
  EXPECT_EQ(Build()["sprites"]["sky"]["page"], 1);

  // The second build shares the first one's folder and cache, so a red flag shows that an edited
  // source is drawn again. Page 1 held the sky and has to vanish along with it.
  drawFlag("red");
  remove(root_ / "ui/sky.svg");
  auto sprites = Build()["sprites"];
  EXPECT_FALSE(sprites.contains("sky"));
  EXPECT_FALSE(exists(root_ / "Art/ui_1.png"));

  auto flag = sprites["flag"];
  const int x = flag["rect"][0], y = flag["rect"][1];
  // Sizes are in drawing units but the rect is in pixels at 1.5 times the scale: 20 by 8 becomes
  // 30 by 12. The pivot is a fraction measured from the bottom, so "5 8" gives 5/20 = 0.25 and 1 -
  // 8/8 = 0.
  EXPECT_EQ(
      flag,
      (nlohmann::json{
          {"page", 0}, {"rect", {x, y, 30, 12}}, {"size", {20, 8}}, {"pivot", {0.25, 0}}, {"border", {1, 2, 3, 4}}}));
  const Image page = Image::Load(root_ / "Art/ui_0.png");
  // The corner pixel is repeated outwards into the padding, so its far corner is red too.
  EXPECT_EQ(page.At(x - kPadding, y - kPadding), (Pixel{255, 0, 0, 255}));
  // The red half ends at 10 * 1.5 = 15, so column 16 is transparent yet still carries the red bled
  // into it, which keeps filtering from darkening the edge.
  EXPECT_EQ(page.At(x + 16, y), (Pixel{255, 0, 0, 0}));
  EXPECT_EQ(page.At(sprites["ui/white"]["rect"][0], sprites["ui/white"]["rect"][1]), (Pixel{255, 255, 255, 255}));
}

TEST(ArtPacking, KeepsPicturesApartAndOnTheirPages) {
  // A fixed seed gives the same sizes on each run.
  std::mt19937 random(7);
  std::vector<Size> sizes = {{8, 8}, {1080, 1920}, {kMaxPictureSide, 40}, {40, kMaxPictureSide}};
  while (sizes.size() < 300) sizes.push_back({int(1 + random() % 400), int(1 + random() % 400)});

  const Layout layout = Pack(sizes);
  EXPECT_EQ(layout.placements[0].page, 0);
  EXPECT_EQ(layout.pages[layout.placements[1].page].width, 1080 + 2 * kPadding);
  EXPECT_LE(layout.pages.size(), 6u);
  for (size_t i = 0; i < sizes.size(); ++i) {
    const Placement a = layout.placements[i];
    const Size page = layout.pages[a.page];
    ASSERT_LE(std::max(page.width, page.height), kMaxPageSide);
    ASSERT_GE(std::min(a.x, a.y), kPadding);
    ASSERT_LE(a.x + sizes[i].width + kPadding, page.width);
    ASSERT_LE(a.y + sizes[i].height + kPadding, page.height);
    for (size_t j = 0; j < i; ++j) {
      const Placement b = layout.placements[j];
      // The gap along an axis is the larger of the two one-sided distances and is negative where
      // the pictures overlap on it. With a.x = 10, width 8 and b.x = 22 it is 22 - 10 - 8 = 4. One
      // axis with a wide enough gap is enough to keep two pictures apart, and both paddings must
      // fit into it.
      const int gapX = std::max(b.x - a.x - sizes[i].width, a.x - b.x - sizes[j].width);
      const int gapY = std::max(b.y - a.y - sizes[i].height, a.y - b.y - sizes[j].height);
      ASSERT_TRUE(a.page != b.page || std::max(gapX, gapY) >= 2 * kPadding) << i << " touches " << j;
    }
  }
}

}  // namespace
}  // namespace popcove::art
