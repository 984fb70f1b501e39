// The decorations beside the levels, their colouring and their emojis.
#include "content/kit/basics.h"
#include "content/map/layouts.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "map/levels/map_element_node.h"
#include "map/levels/map_life.h"

namespace popcove::map_look {
namespace {

constexpr Vec2 kDecorationSize{104, 112};

// One key at time 0 gives the colour layer a fixed opacity without moving anything, so Hop can lay
// its own tracks over the result.
Clip Coloured(float amount) { return Clip().Alpha("Body/Colour", {{0, amount}}); }

// Crouches, leaps and lands, with a flash of light at the top.
Clip Hop(Clip clip, float flash) {
  // Adds to the clip handed in, so a colour track already in it plays along with the leap. The
  // body crouches until 0.12 s, is 14 up at 0.3 s just as the flash peaks, touches down at 0.48 s
  // and has its shape back at 0.65 s.
  return clip
      .Squash("Body",
              {{0, {1, 1}}, {0.12f, {1.12f, 0.86f}}, {0.3f, {0.92f, 1.14f}}, {0.5f, {1.06f, 0.94f}}, {0.65f, {1, 1}}})
      .MoveY("Body", {{0.12f, 0}, {0.3f, 14, Ease::OutQuad}, {0.48f, 0, Ease::InQuad}})
      .Alpha("Body/Flash", {{0, 0}, {0.3f, flash}, {0.65f, 0}});
}

Ref<AsyncLoadImage> BuildLayer(Object& body, std::string name, float alpha) {
  return kit::Plate(body, std::move(name), {}, "", kDecorationSize).Alpha(alpha).Add<AsyncLoadImage>();
}

// The clips find the layers by path, as in "Body/Colour" and "Body/Flash", so renaming the group
// or a layer means changing those paths too.
void BuildDecoration(Object& root) {
  root.Size(kDecorationSize);
  root.Add<HitArea>();
  auto& element = root.Add<MapElementNode>();
  Object& body = kit::Group(root, "Body");
  element.imageBg = BuildLayer(body, "Bare", 1);
  element.imageBg1 = BuildLayer(body, "Colour", 0);
  element.imageBg2 = BuildLayer(body, "Flash", 0);
  // Additive, so that raising its alpha brightens the layers instead of painting over them.
  element.imageBg2->image().Additive(true);
  // Stays up from the first hint until it is taken.
  kit::Picture(root, "Coin", {30, 46}, "item/gold", 44).Hidden();

  // The last two states hold full colour while the body hops. In "receive" the coin leaves with
  // the body at 0.12 s but rises to 24 by 0.36 s, higher and later than the body's 14 at 0.3 s.
  root.Add<Animator>()
      .State("one", Coloured(0.3f))
      .State("two", Coloured(0.6f))
      .State("three", Hop(Clip().Alpha("Body/Colour", {{0, 0.3f}, {0.4f, 1}}), 0.8f))
      .State("receive", Hop(Coloured(1), 0.3f)
                            .Active("Coin", {{0, true}})
                            .MoveY("Coin", {{0.12f, 0}, {0.36f, 24, Ease::OutQuad}, {0.65f, 0, Ease::InQuad}}))
      .State("coin", Hop(Coloured(1), 0.6f));
}

// 14 sparkles come at once and about 7 more follow (12 a second for 0.6 s). The last live 0.9 s at
// most, so all is over after about 1.5 s.
void BuildColouring(Object& root) {
  root.Add<ParticleSystem>(Emitter{.pictures = {"kit/sparkle"},
                                   .burst = 14,
                                   .rate = 12,
                                   .duration = 0.6f,
                                   .life = {0.5f, 0.9f},
                                   .radius = {10, 40},
                                   .speed = {50, 150},
                                   .drag = 2,
                                   .size = {22, 44},
                                   .sizeOverLife = {0.3f, 1, 0.4f},
                                   .colors = {kit::kSunlight, kWhite, Color::Hex(0xff9ccb), Color::Hex(0x8af0ff)}});
}

// The bubble's pivot is on its lower edge, so it grows up from there. It is full size at 0.25 s,
// holds until 0.88 s and is gone at 1 s.
void BuildEmoji(Object& root) {
  root.Add<Canvas>(SortingLayer::UI, kEmojiOrder);
  auto bubble = kit::Picture(root, "Bubble", {0, -76}, "map/pin_emoji").Pivot({0.5f, 0});
  root.Add<EmojiShow>().emojiImage = kit::Picture(bubble, "Image", {0, 10}, "Emoji/1");
  bubble.Add<ClipPlayer>(Clip()
                             .Scale("", {{0, 0}, {0.25f, 1, Ease::OutBack}, {0.88f, 1}, {1, 0, Ease::InQuad}})
                             .Rotate("Image", Swing(-10, 10, 1, 2)));
}

const TemplateEntry kDecoration("Prefabs/MapElement", BuildDecoration);
const TemplateEntry kColouring("Particles/build_Coloring", BuildColouring);
const TemplateEntry kEmoji("Prefabs/EmojiObj", BuildEmoji);

}  // namespace
}  // namespace popcove::map_look
