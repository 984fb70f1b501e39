/*
 * Checks how text becomes glyphs: where lines break, how far a label shrinks, which pairs are
 * kerned, which tags colour letters and how mesh effects move and tint the quads. Layout is tested
 * both directly and through labels, while the effects run on a hand-made mesh so that their
 * results can be worked out from round numbers.
 */
#include "engine/draw/label.h"

#include "engine/base/text.h"
#include "engine/draw/color_tags.h"
#include "engine/draw/mesh.h"
#include "engine/draw/mesh_effects.h"
#include "engine/draw/text_layout.h"
#include "engine/ports/port.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

using LabelTest = EngineTest;

// The glyphs at a size of 20, with "|" where a new line starts.
std::string Wrapped(std::string_view text, float width) {
  // A width of 0 turns wrapping off, so that only line feeds break the text.
  TextLayout layout = LayOutText(text, {.size = 20}, {{}, {width, 0}});
  std::u32string lines;
  for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
    if (i > 0 && layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) lines += U'|';
    lines += layout.glyphs[i].character;
  }
  return EncodeUtf8(lines);
}

TEST_F(LabelTest, WrapsAtBlanksAndBetweenIdeographs) {
  EXPECT_EQ(Wrapped("pop the bubbles", 100), "popthe|bubbles");
  EXPECT_EQ(Wrapped("pop the\nbubbles", 0), "popthe|bubbles");
  // Even where nothing fits, a line takes one glyph, so wrapping always moves forward.
  EXPECT_EQ(Wrapped("pop", 1), "p|o|p");
  EXPECT_EQ(Wrapped("消除泡泡吧", 65), "消除泡|泡吧");
  // Three ideographs fit into 65, but the comma may not start a line, so the one before it moves
  // down too.
  EXPECT_EQ(Wrapped("消除泡，好", 65), "消除|泡，好");
}

TEST_F(LabelTest, ShrinksOnlyWhatDoesNotFitAndKeepsWordsWhole) {
  Object& box = Object::Create("Text");
  auto& label = box.Add<Label>("Congratulations", 40);
  label.ShrinkToFit(true);
  box.Size(label.PreferredSize());
  EXPECT_EQ(label.FittedFontSize(), 40);

  box.Size({200, 300});
  EXPECT_LT(label.FittedFontSize(), 30);
  EXPECT_NEAR(label.TextRect().Size().x, 195, 5);
  // The preferred height is measured at the full size of 40, where the word needs several lines,
  // and not at the shrunken size, where it fits on one.
  EXPECT_GT(label.PreferredHeight(), 2 * 40);

  label.Alignment(Align::BottomRight);
  // The box of 200 by 300 is centred on its origin, so its right edge is at 100 and its bottom at
  // -150.
  EXPECT_NEAR(label.TextRect().max.x, 100, 0.01f);
  EXPECT_NEAR(label.TextRect().min.y, -150, 0.01f);
}

TEST_F(LabelTest, PairsAreKernedButNotDigitsOrLigatures) {
  Fonts& fonts = Port<Fonts>();
  for (FontFace face : {FontFace::Display, FontFace::Body}) {
    EXPECT_LT(fonts.Kerning(face, U'A', U'V'), -0.02f);
    EXPECT_NEAR(fonts.Kerning(face, U'f', U'i'), 0, 0.03f);
    EXPECT_EQ(fonts.Kerning(face, U'7', U'4'), 0);
  }
}

TEST_F(LabelTest, ColorTagsNestAndAnythingElseStays) {
  auto letters = ReadColoredText("<color=red>a<color=#00ff00>b</color>c</color>d", true);
  ASSERT_EQ(letters.size(), 4u);
  EXPECT_EQ(letters[1].color, Color::Hex(0x00ff00));
  // Closing the inner tag returns to the colour around it, and closing the outer one leaves the
  // letter with no colour of its own.
  EXPECT_EQ(letters[2].color, Color::Hex(0xff0000));
  EXPECT_FALSE(letters[3].color);

  auto& label = Object::Create("Text").Add<Label>();
  for (const char* text : {"a < b", "</color>", "<color=#12345g>x", "<color=red"}) {
    label.Text(text);
    EXPECT_EQ(label.PlainText(), text);
  }
  label.Text("<color=red>x</color>");
  label.ColorTags(false);
  EXPECT_EQ(label.PlainText(), label.Text());
}

TEST_F(LabelTest, EffectsBendAndColourGlyphs) {
  auto glyphAt = [](float x) { return MakeQuad(Rect::Around({x, 0}, {10, 10}), {}, kWhite); };
  // The final 1 makes the effects start at the second quad, which is why the first stays white.
  Mesh mesh{nullptr, {glyphAt(0), glyphAt(50)}, 1};
  UIGradientColor(kBlack, Color::Hex(0xff0000)).Modify(mesh);
  EXPECT_EQ(mesh.quads[0][0].color, kWhite);
  EXPECT_EQ(mesh.quads[1][0].color, kBlack);
  EXPECT_EQ(mesh.quads[1][2].color, Color::Hex(0xff0000));

  CircleText(100).Modify(mesh);
  const Quad& bent = mesh.quads[1];
  EXPECT_EQ(mesh.quads[0][0].position, Vec2(-5, -5));
  // On a radius of 100 an x of 50 is an angle of 0.5 radians, or 28.65 degrees. The centre lands
  // at 100 sin 0.5 = 47.94 across and 100 cos 0.5 - 100 = -12.24 down.
  EXPECT_LT(Distance((bent[0].position + bent[2].position) / 2, {47.94f, -12.24f}), 0.01f);
  EXPECT_NEAR((bent[1].position - bent[0].position).Angle(), -28.65f, 0.01f);
}

}  // namespace
}  // namespace popcove
