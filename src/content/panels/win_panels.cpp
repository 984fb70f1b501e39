// The celebrations: a won level, a won bonus level, and the end of the map.
#include "content/activities/activity_pieces.h"
#include "content/panels/panel_parts.h"
#include "engine/anim/clip_player.h"
#include "engine/particles/particle_system.h"
#include "meta/activities/flower.h"
#include "ui/panels/end_panel.h"
#include "ui/panels/win_panel.h"
#include "ui/panels/win_panel_bonus.h"

namespace popcove {
namespace {

// The moment the falling star hits its socket, in seconds. The star's clip and its sparks both use
// it, which keeps them in step. It must stay below 0.28, the time of the next fixed key in the
// squash, or the keys run out of order.
constexpr float kLanding = 0.22f;

std::vector<Color> PartyColors() {
  return {Color::Hex(0xff5d8f), Color::Hex(0xffd83d), Color::Hex(0x4fc3ff), Color::Hex(0x7be04a), Color::Hex(0xb57bff)};
}

// Confetti falls over the whole screen, and rockets burst around the panel.
kit::Piece<> Fireworks(Object& root) {
  auto show = kit::Cover(root, "Fireworks");
  // The emitter sits 20 above the top edge and is as wide as the screen was when the popup was
  // built. Directions centre on 270 degrees, straight down. At 16 pieces a second, each living
  // about 5 seconds, the steady flow alone keeps some 80 in the air.
  kit::Group(show, "Confetti", {0, 20})
      .Anchor(kit::kTop)
      .Add<ParticleSystem>(Emitter{.pictures = {"fx/confetti"},
                                   .burst = 40,
                                   .rate = 16,
                                   .loops = true,
                                   .life = {4, 6},
                                   .box = {Canvas::ScreenSize().x, 0},
                                   .direction = {250, 290},
                                   .speed = {120, 420},
                                   .gravity = 30,
                                   .size = {12, 20},
                                   .rotation = {0, 360},
                                   .spin = {-300, 300},
                                   .colors = PartyColors()});
  // Staggers the five rockets at 0, 0.42, 0.84, 1.26 and 1.68 seconds. The last starts before the
  // 2.2 second loop of the first comes round, so the bursts follow each other without bunching.
  // Adding rockets or widening the step can push the last one past that.
  float delay = 0;
  for (Vec2 place : {Vec2{-230, 480}, Vec2{240, 520}, Vec2{-250, -500}, Vec2{10, 560}, Vec2{260, -480}}) {
    // The places are offsets from the middle of the screen. The taller of the two panels reaches
    // 405 up and down, so bursts at 480 to 560 start outside it.
    kit::Group(show, "Burst", place)
        .Add<ParticleSystem>(Emitter{.pictures = {"fx/star", "fx/spark"},
                                     .burst = 28,
                                     .duration = 2.2f,
                                     .loops = true,
                                     .delay = delay,
                                     .life = {0.8f, 1.2f},
                                     .speed = {260, 460},
                                     .gravity = 160,
                                     .drag = 3,
                                     .size = {20, 36},
                                     .sizeOverLife = {1, 1, 0.3f},
                                     .spin = {-200, 200},
                                     .colors = PartyColors()});
    delay += 0.42f;
  }
  // Returned visible. BuildWin hides it for the popup to start later, while BuildBonusWin ignores
  // the result and lets it run at once.
  return show;
}

// A stand-in drops onto the socket; the star's own image takes over once it has landed.
Ref<Object> StampedStar(Object& panel, Vec2 position, float side, float tilt) {
  // The star, its stamp, ring and sparks all hang below the socket, so the tilt is set only here.
  auto socket = kit::Picture(panel, "Socket", position, "item/star_empty", side).Rotated(tilt);
  auto star = kit::Picture(socket, "Star", {}, "item/star", side).Hidden();
  // Hidden above turns off the whole object; this turns off only the star's own image, so that the
  // stamp can be seen falling without a finished star beneath it. The clip has no key for this
  // image, so whoever shows the star has to turn it on by 0.4 seconds, when the stamp is switched
  // off.
  star->Enabled(false);
  kit::Picture(star, "Stamp", {}, "item/star", side);
  kit::Picture(star, "Ring", {}, "fx/ring", side).Tint(kit::kSunlight);
  // The stamp shrinks from 3 to 1 while turning from 50 degrees to 0, and InQuad makes it fastest
  // at the hit. The whole star then squashes to 0.86, swells to 1.12 and settles at 0.55 seconds.
  // The ring's Hold key keeps it invisible until the landing, then it jumps to full and fades as
  // it spreads.
  star.Add<ClipPlayer>(Clip()
                           .Scale("Stamp", {{0, 3}, {kLanding, 1, Ease::InQuad}})
                           .Rotate("Stamp", {{0, 50}, {kLanding, 0, Ease::InQuad}})
                           .Alpha("Stamp", {{0, 0}, {0.1f, 1}})
                           .Active("Stamp", {{0, true}, {0.4f, false}})
                           .Scale("", {{kLanding, 1}, {0.28f, 0.86f}, {0.4f, 1.12f}, {0.55f, 1}})
                           .Scale("Ring", {{kLanding, 0.6f}, {0.65f, 1.9f, Ease::OutQuad}})
                           .Alpha("Ring", {{0, 0}, {kLanding, 1, Ease::Hold}, {0.65f, 0}}));
  // The delay holds the sparks back until the landing. They start from a circle that grows with
  // the star: 45 for a side of 150, about 56 for 186.
  kit::Group(star, "Sparks")
      .Add<ParticleSystem>(Emitter{.pictures = {"kit/sparkle", "fx/star"},
                                   .burst = 18,
                                   .delay = kLanding,
                                   .life = {0.5f, 0.9f},
                                   .radius = side * 0.3f,
                                   .speed = {220, 480},
                                   .gravity = 300,
                                   .drag = 3,
                                   .size = {20, 44},
                                   .sizeOverLife = {1, 0.2f},
                                   .spin = {-240, 240},
                                   .colors = {kWhite, kit::kSunlight, Color::Hex(0xffb915)}});
  return star;
}

// The "Next" label and the video offer occupy the same button, so only one of nextTextObj and
// getGoldTextObj should show at a time. With the offer up, the lower button is the plain way on.
void AddWinButtons(WinPanel& popup, Object& panel) {
  auto next = kit::Button(Beckoning(panel, {0, 126}).Anchor(kit::kBottom), "Next", {}, kit::kGreen, "Next", {360, 108});
  // Hides the button but not the beckoning wrapper around it, and the popup is given the button,
  // so the wrapper needs no handle of its own.
  PopIn(next.Hidden());
  popup.nextButton = next;
  popup.nextTextObj = next.label;

  auto offer = kit::Group(next, "Offer", {0, 6}).Hidden();
  kit::Picture(offer, "Video", {-112, 0}, "icon/video", 62);
  popup.getGoldText = kit::Title(offer, "Gold", {0, 0}, {150, 70}).Outline(kit::kGreen);
  kit::Picture(offer, "Coin", {112, 0}, "item/gold", 64);
  popup.getGoldTextObj = offer;

  // Anchored to the bottom edge with a negative offset, so it hangs below the panel rather than
  // taking room inside it.
  auto decline = kit::Button(panel, "BottomNext", {0, -56}, kit::kBlue, "Next", kit::kMediumButton);
  PopIn(decline.Anchor(kit::kBottom).Hidden());
  popup.BottomNextButton = decline;
}

void BuildWin(Object& root) {
  auto& popup = root.Add<WinPanel>();
  // Rays and fireworks are added before the panel so that they lie behind it; later children cover
  // earlier ones.
  kit::Rays(root, "Rays", {0, 120}, 1200, kit::kSunlight).Alpha(0.45f);
  popup.FrieworkObj = Fireworks(root).Hidden();
  auto panel = kit::Panel(root, {620, 810}, " ");
  popup.levelText = panel.title;
  // The flower event makes the panel taller, between the result and the buttons.
  auto result = kit::Group(panel, "Result", {0, -405}).Anchor(kit::kTop);
  // The group hangs 405 below the top, half the panel's 810, so offsets in it read as if from the
  // panel's middle. If the panel's starting height changes, that number has to change too.
  kit::Glow(result, "Glow", {0, 215}, 400);
  kit::Heading(result, "Verdict", {0, 80}, {500, 60}, "Level Complete!").FontSize(48);

  auto well = kit::Inset(result, "Well", {0, -82}, {500, 236});
  Mascot(well, {-140, -100}, Mood::Cheering, 0.85f);
  kit::Heading(well, "Caption", {100, 74}, {260, 44}, "Score").Tint(kit::kSoftInk);
  auto plate = kit::Pill(well, "Plate", {100, 4}, {260, 88});
  popup.score = kit::Number(plate, "Score", {}, {236, 76}, "0").FontSize(56);
  TournamentCredit(well, {100, -78});
  // Fits only once the panel has grown. At the height of 810 its place is 314 - 405 = -91 from the
  // middle, right on top of the well, which spans 36 to -200.
  popup.flower = FlowerCard(panel, {0, 314}, false).Anchor(kit::kBottom).Scale(0.755f).Hidden();

  // Stored from left to right, so index 1 is the large middle star. The outer two mirror each
  // other in place and tilt.
  popup.stars = {StampedStar(result, {-168, 196}, 150, 14), StampedStar(result, {0, 224}, 186, 0),
                 StampedStar(result, {168, 196}, 150, -14)};
  AddWinButtons(popup, panel);
}

void BuildBonusWin(Object& root) {
  auto& popup = root.Add<WinPanelBonus>();
  Fireworks(root);
  auto panel = kit::Panel(root, {620, 720}, "Bonus Level", kit::kYellow);
  auto well = kit::Inset(panel, "Well", {0, 110}, {510, 310});
  Showpiece(well, {105, 10}, "item/gold_pile_5", 180);
  Mascot(well, {-135, -125}, Mood::Cheering, 0.95f);
  auto prize = kit::Counter(panel, "Prize", {16, -110}, "item/gold");
  // Scales the coin and the number together; the popup only gets the number, through value.
  prize.Scale(1.4f);
  popup.getGoldText = prize.value;
  popup.nextButton = kit::Button(Beckoning(panel, {0, -230}), "Next", {}, kit::kGreen, "Collect");
}

// There is no corner cross here: the OK button is itself the closeButton, and the only one the
// popup gets.
void BuildEnd(Object& root) {
  auto& popup = root.Add<EndPanel>();
  auto panel = kit::Panel(root, {600, 700}, "Coming Soon", kit::kBlue);
  auto well = kit::Inset(panel, "Well", {0, 110}, {490, 290});
  Showpiece(well, {105, 0}, "tab/island", 160);
  Mascot(well, {-120, -115}, Mood::Waving);
  kit::Body(panel, "Tip", {0, -100}, {480, 100}, "The map ends here for now. New shores lie ahead!").FontSize(32);
  popup.closeButton = kit::Button(panel, "Close", {0, -220}, kit::kGreen, "OK");
}

const TemplateEntry kWin("Prefabs/WinPanel", BuildWin);
const TemplateEntry kBonusWin("Prefabs/WinPanelBonus", BuildBonusWin);
const TemplateEntry kEnd("Prefabs/EndPanel", BuildEnd);

}  // namespace
}  // namespace popcove
