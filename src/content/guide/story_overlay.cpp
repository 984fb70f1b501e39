// A page of the story: its picture over the whole screen, and a band of cream in which the words appear.
#include <algorithm>

#include "content/guide/guide_looks.h"
#include "content/kit/kit.h"
#include "engine/anim/clip_player.h"
#include "ui/guide/story_guide.h"

namespace popcove {
namespace {

// The size that the story's pictures are drawn at.
constexpr Vec2 kPictureSize{720, 1280};
constexpr Vec2 kBandSize{640, 220};
// The pictures keep their sky free for the words: Pip and her launcher stand below, the bubbles above.
constexpr float kBandFromTop = 470;
// On a screen wider than the pictures, the band rises with the sky, but never this close to the top.
constexpr float kBandNearestTop = 180;
constexpr float kFadeIn = 0.35f;

void BuildStoryGuide(Object& root) {
  auto& story = root.Add<StoryGuide>();
  root.Stretch();
  root.Add<Canvas>(SortingLayer::UI, guide_look::kStoryOrder);
  root.Add<CanvasGroup>();
  root.Add<ClipPlayer>(Clip().GroupAlpha("", {{0, 0}, {kFadeIn, 1}}));

  // Anywhere on the page moves the story on, as in the guides' dialogs.
  auto page = kit::Dim(root, "Next", 1);
  kit::Tappable(page)->onClick.Add({&story, &StoryGuide::ClickButton});

  // The picture fills the screen, whatever its shape, and drifts closer while it is read. What does not fit is cut
  // from the sky, since Pip stands at the bottom.
  const Vec2 screen = Canvas::ScreenSize();
  const float cover = std::max({1.0f, screen.x / kPictureSize.x, screen.y / kPictureSize.y});
  const float skyCut = std::max(0.0f, kPictureSize.y * cover - screen.y) / 2;
  auto picture = kit::Plate(root, "Picture", {0, skyCut}, "", kPictureSize).Scale(cover);
  // A clip's scale multiplies the picture's own.
  picture.Add<ClipPlayer>(Clip().Scale("", {{0, 1}, {12, 1.06f, Ease::Linear}}));
  story.cutscene = picture;

  const float bandFromTop = std::max(kBandNearestTop, kBandFromTop - skyCut);
  auto band = kit::Card(root, "Band", {0, -bandFromTop}, kBandSize).Anchor(kit::kTop);
  story.textStory = kit::Body(band, "Text", {0, 8}, kBandSize - Vec2{70, 70}).FontSize(34).Aligned(Align::Left);
  kit::Picture(band, "More", {-44, 34}, "icon/hand", 44)
      .Anchor(kit::kBottomRight)
      .Add<ClipPlayer>(Clip().MoveY("", Swing(0, 10, 0.9f)).Looping());
}

const TemplateEntry kStoryGuide("Prefabs/Tutorial/StoryGuide", BuildStoryGuide);

}  // namespace
}  // namespace popcove
