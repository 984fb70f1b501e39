/*
 * Builds the animated title picture as one scenery object that carries everything else as
 * children. The ornaments come from two tables, each row giving a sprite, a place, a size and a
 * period, and every one gets its own looping clip. Because all pieces hang on the scenery, they
 * keep their places on it when it is enlarged for a large screen.
 */
#include "content/scenes/title_picture.h"

#include "content/kit/kit.h"
#include "content/scenes/scene_basics.h"
#include "core/media/lang.h"
#include "engine/anim/clip_player.h"

namespace popcove {
namespace {

constexpr int kLoadingTextId = 1;

struct Ornament {
  const char* sprite;
  Vec2 position;
  float size;
  float period;  // all differ, so that nothing moves in step
};

constexpr Ornament kJuggled[] = {
    {"title/bubble_violet", {-256, -190}, 98, 2.3f}, {"title/bubble_green", {-220, 84}, 128, 2.9f},
    {"title/bubble_yellow", {-70, 150}, 106, 2.1f},  {"title/bubble_red", {110, 130}, 136, 2.6f},
    {"title/bubble_blue", {250, 50}, 146, 3.1f},     {"title/bubble_orange", {276, -210}, 94, 1.9f},
};
constexpr Ornament kTwinkles[] = {
    {"title/twinkle", {-148, 176}, 44, 1.3f}, {"title/twinkle", {196, 186}, 54, 1.7f},
    {"title/twinkle", {140, 0}, 34, 1.1f},    {"title/twinkle", {-290, 10}, 34, 1.5f},
    {"title/twinkle", {-262, 470}, 60, 1.9f}, {"title/twinkle", {286, 350}, 48, 1.4f},
};

// The height swings twice in the time of one tilt. With a period of 2.3 a bubble rises and falls
// every 2.3 seconds, while the tilt and the whole loop take 4.6.
Clip Bobbing(float height, float tilt, float period) {
  return Clip().MoveY("", Swing(0, height, 2 * period, 2)).Rotate("", Swing(-tilt, tilt, 2 * period)).Looping();
}

Clip Twinkling(float period) { return Clip().Scale("", Swing(1, 0.2f, period)).Looping(); }

void AddOrnament(Object& parent, std::string name, const Ornament& ornament, Clip motion) {
  kit::Picture(parent, std::move(name), ornament.position, ornament.sprite, ornament.size)
      .Add<ClipPlayer>(std::move(motion));
}

}  // namespace

Object& BuildTitlePicture(Object& parent) {
  auto scenery = BuildScenery(parent, "Scenery", "title/background").BlocksPointer();
  for (const Ornament& bubble : kJuggled) AddOrnament(scenery, "Bubble", bubble, Bobbing(22, 10, bubble.period));
  kit::Picture(scenery, "Logo", {0, 380}, "title/logo").Add<ClipPlayer>(Bobbing(12, 1, 2.4f));
  for (const Ornament& twinkle : kTwinkles) AddOrnament(scenery, "Twinkle", twinkle, Twinkling(twinkle.period));
  // The box is 56 high and ends at -540, just above the start scene's loading bar, whose top edge
  // is at -570 + 26 = -544.
  kit::Title(scenery, "Text", {0, -512}, {400, 56}).FontSize(36).Add<LangTag>(kLoadingTextId);
  return scenery;
}

}  // namespace popcove
