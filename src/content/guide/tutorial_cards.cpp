// The picture cards that explain a thing the first time the player meets it: a small scene drawn from the board's own
// bubbles and icons, and one short line.
#include <cmath>
#include <functional>

#include "content/kit/kit.h"
#include "engine/anim/clip.h"
#include "engine/anim/clip_player.h"
#include "ui/guide/tutorial_panel.h"
#include "ui/guide/tutorial_relic.h"

namespace popcove {
namespace {

constexpr Vec2 kCardSize{620, 720};
// Drawings place things from the middle of this well, so what they draw should keep within 270 to
// either side and 165 above and below.
constexpr Vec2 kWellSize{540, 330};
// Both the side of a bubble and the step along a row, so neighbours in a row touch.
constexpr float kBubble = 62;

using Drawing = std::function<void(Object& well)>;

// Adds the popup of the type asked for and answers it as its base. Popup must derive from
// TutorialPanel. Each use is a plain function, which is what Card::popup can point to.
template <class Popup>
TutorialPanel& Carry(Object& root) {
  return root.Add<Popup>();
}

// One row of the table below. The last two fields have defaults, so most cards stop after the
// drawing. They are filled in by position, so a card that needs its own popup must name its ribbon
// too, as the relic card does.
struct Card {
  const char* name;  // after "Prefabs/Tutorial/"
  const char* title;
  const char* line;
  Drawing draw;
  // A pointer, so the tone must outlive the table. Blue is given to the three items that are
  // tapped before a shot: bomb, rainbow and lightning.
  const kit::Tone* ribbon = &kit::kPink;
  // What the card does besides closing.
  TutorialPanel& (*popup)(Object& root) = Carry<TutorialPanel>;
};

// Answers the piece so that a drawing can go on to change it, as the stone card does when it tilts
// the fallen stone.
kit::Piece<Image> Bubble(Object& well, std::string name, Vec2 position, std::string_view sprite, float side = kBubble) {
  return kit::Picture(well, std::move(name), position, sprite, side);
}

// A row of bubbles, so that a drawing reads as a board and not as loose icons.
void BubbleRow(Object& well, const std::string& name, Vec2 start, std::initializer_list<std::string_view> sprites) {
  // The start is the middle of the first bubble. To centre a row of n, start at -31 * (n - 1): -93
  // for four, -124 for five, -155 for six.
  Vec2 position = start;
  int i = 0;
  for (std::string_view sprite : sprites) {
    // The index keeps the names apart: a row called "Top" holds "Top0", "Top1" and so on.
    Bubble(well, name + std::to_string(i++), position, sprite);
    position.x += kBubble;
  }
}

// The dotted aim, shrinking towards where the shot will land.
void AimDots(Object& well, Vec2 from, Vec2 to, int count) {
  for (int i = 0; i < count; ++i) {
    // Dividing by the count, not by one less, leaves the landing spot itself free. With seven dots
    // the first is 22 wide at the start, and the last is about 13 wide, six sevenths of the way
    // along. A count of zero draws nothing and never divides.
    float t = static_cast<float>(i) / static_cast<float>(count);
    kit::Picture(well, "Dot" + std::to_string(i), from + (to - from) * t, "aim/dot", 22 - 10 * t);
  }
}

// The hand taps in place, the way the guides' own hand does.
void TappingHand(Object& well, Vec2 position) {
  // The pivot is off the middle, so the hand shrinks towards that point and the point itself keeps
  // still, which reads as a press.
  kit::Picture(well, "Hand", position, "icon/hand", 84)
      .Pivot({0.3f, 0.9f})
      .Add<ClipPlayer>(Clip().Scale("", Swing(1, 0.86f, 0.45f)).Looping());
}

// Degrees turn anticlockwise from pointing right: 90 is up, 180 is left and -90 is down.
void Arrow(Object& well, std::string name, Vec2 position, float degrees, float side = 60) {
  kit::Picture(well, std::move(name), position, "icon/arrow", side).Rotated(degrees);
}

void Burst(Object& well, Vec2 position, float side = 110) {
  kit::Picture(well, "Burst", position, "fx/star", side).Tint(kit::kSunlight);
}

// The row that a wave or a rocket clears, with the way it goes.
void WashedRow(Object& well) {
  // The five bubbles end 155 from the middle. The arrows, 44 wide and centred at 215, begin at
  // 193, which leaves a gap of 38 on each side.
  BubbleRow(
      well, "Row", {-124, -120},
      {"bubble/plain_blue", "bubble/plain_red", "bubble/plain_green", "bubble/plain_yellow", "bubble/plain_violet"});
  Arrow(well, "Left", {-215, -120}, 180, 44);
  Arrow(well, "Right", {215, -120}, 0, 44);
}

// One thing that the card is about, large and lit, with the board around it.
void Feature(Object& well, std::string_view sprite, float side = 150) {
  // The rays go in first, to lie behind the picture. Both sit 10 above the middle, which leaves
  // room for a row at -120: that row's top is at -89, while a picture of 150 reaches down to -65,
  // or about -70 at the top of its pulse.
  kit::Rays(well, "Rays", {0, 10}, 300);
  kit::Picture(well, "Feature", {0, 10}, sprite, side)
      .Add<ClipPlayer>(Clip().Scale("", Swing(1, 1.06f, 1.2f)).Looping());
}

// The order of the cards is free, since each is registered under its own name. The drawings
// capture nothing and get all they need from the well.
const Card kCards[] = {
    {"TutorialPanel_Aim", "Aim and Shoot", "Drag to aim, then let go. Three or more of one colour pop!",
     [](Object& well) {
       BubbleRow(well, "Top", {-155, 120},
                 {"bubble/plain_blue", "bubble/plain_red", "bubble/plain_red", "bubble/plain_green",
                  "bubble/plain_yellow", "bubble/plain_blue"});
       // Half a bubble across from the row above and 54 lower, so the bubbles nest as on a board:
       // 62 * 0.866 is about 54.
       BubbleRow(well, "Next", {-124, 66},
                 {"bubble/plain_green", "bubble/plain_red", "bubble/plain_yellow", "bubble/plain_blue",
                  "bubble/plain_violet"});
       // The dots start just above the shot and head for the underside of the red bubble at (-62,
       // 66). That one touches the two reds in the top row, so the red shot would make a group of
       // four.
       AimDots(well, {-42, -84}, {-60, 34}, 7);
       Bubble(well, "Shot", {-40, -128}, "bubble/plain_red", 70);
       TappingHand(well, {40, -120});
     }},
    {"TutorialPanel_Swap", "Swap Bubbles", "Tap the waiting bubble to swap it with the one you shoot.",
     [](Object& well) {
       // The loaded bubble is the larger of the two, and the hand below is set on the waiting one,
       // since that is the one to tap.
       Bubble(well, "Loaded", {-90, -10}, "bubble/plain_blue", 110);
       Bubble(well, "Waiting", {100, -40}, "bubble/plain_yellow", 84);
       kit::Picture(well, "Swap", {10, 70}, "icon/swap", 90);
       TappingHand(well, {140, -80});
     }},
    {"TutorialPanel_Pets", "Free the Birds", "Pop the bubbles around a bird to let it fly free. Free them all to win!",
     [](Object& well) {
       BubbleRow(well, "Top", {-155, 110},
                 {"bubble/plain_green", "bubble/plain_blue", "bubble/plain_green", "bubble/plain_yellow",
                  "bubble/plain_blue", "bubble/plain_green"});
       Bubble(well, "Pet", {-60, 40}, "bubble/pet_red", 84);
       Bubble(well, "Pet2", {90, 40}, "bubble/pet_yellow", 84);
       kit::Picture(well, "Freed", {0, -90}, "goal/pets", 120);
       Arrow(well, "Down", {-60, -40}, -90, 44);
     }},
    {"TutorialPanel_Rocket", "Rocket", "Every pop fills the rocket. When it is full, tap it and shoot!",
     [](Object& well) {
       // Four layers on one spot, from back to front. The order matters: the fill must come after
       // the back and the front after the rocket, or one would cover another.
       kit::Picture(well, "Back", {-80, -10}, "meter/back", 150);
       kit::Picture(well, "Fill", {-80, -10}, "meter/fill", 150);
       kit::Picture(well, "Rocket", {-80, -10}, "meter/rocket", 110);
       kit::Picture(well, "Front", {-80, -10}, "meter/front", 150);
       Arrow(well, "Then", {40, 0}, 0);
       Bubble(well, "Shot", {140, -10}, "bubble/rocket", 110);
       TappingHand(well, {-40, -90});
     }},
    {"TutorialPanel_Bomb", "Bomb", "Tap the bomb, then shoot: it blasts every bubble around where it lands.",
     [](Object& well) {
       Feature(well, "item/bomb");
       Burst(well, {120, 90}, 80);
     },
     &kit::kBlue},
    {"TutorialPanel_Rainbow", "Rainbow", "Tap the rainbow, then shoot: it matches any colour it touches.",
     [](Object& well) {
       Feature(well, "item/rainbow");
       BubbleRow(well, "Row", {-155, -120},
                 {"bubble/plain_blue", "bubble/plain_red", "bubble/plain_green", "bubble/plain_yellow",
                  "bubble/plain_violet", "bubble/plain_orange"});
     },
     &kit::kBlue},
    {"TutorialPanel_Lighting", "Lightning", "Tap the lightning, then shoot: it washes away its whole row.",
     [](Object& well) {
       // Smaller than the usual 150, for more air above the washed row: it ends at -55, and the
       // row's top is at -89.
       Feature(well, "item/lightning", 130);
       WashedRow(well);
     },
     &kit::kBlue},
    {"TutorialPanel_Stone", "Stones", "Stones never pop. Clear what they hang from and they fall.",
     [](Object& well) {
       BubbleRow(
           well, "Top", {-124, 110},
           {"bubble/plain_blue", "bubble/plain_blue", "bubble/plain_red", "bubble/plain_blue", "bubble/plain_blue"});
       // The stones sit half a bubble to either side of the red one, so both hang from it. The
       // tilted stone at the bottom shows where they go once it is popped.
       Bubble(well, "Stone", {-31, 50}, "bubble/stone", 80);
       Bubble(well, "Stone2", {31, 50}, "bubble/stone", 80);
       Arrow(well, "Down", {0, -50}, -90, 54);
       Bubble(well, "Fallen", {0, -120}, "bubble/stone", 66).Rotated(20);
     }},
    {"TutorialPanel_Round", "Turning Wheel", "The wheel turns with every shot. Clear a way to the parrot!",
     [](Object& well) {
       constexpr float kRing = 104;
       const char* ring[] = {"bubble/plain_blue",   "bubble/plain_green",  "bubble/plain_red",
                             "bubble/plain_yellow", "bubble/plain_violet", "bubble/plain_orange"};
       for (int i = 0; i < 6; ++i) {
         // Six bubbles, 60 degrees apart. The second, for example, is at 60 degrees: x is 52 and y
         // is 10 + 90 = 100. A ring of 104 leaves 14 between the centre's edge at 55 and the
         // bubbles' inner edge at 69.
         float angle = static_cast<float>(i) * 3.14159f / 3;
         Bubble(well, "Ring" + std::to_string(i), {kRing * std::cos(angle), 10 + kRing * std::sin(angle)}, ring[i], 70);
       }
       // Only the centre rocks, by 8 degrees either way; the ring around it stays still.
       kit::Picture(well, "Centre", {0, 10}, "goal/round", 110)
           .Add<ClipPlayer>(Clip().Rotate("", Swing(-8, 8, 2)).Looping());
     }},
    {"TutorialPanel_BombBubble", "Bomb Bubble", "Pop a group beside a bomb bubble and it blows up its neighbours.",
     [](Object& well) {
       Feature(well, "bubble/bomb", 130);
       Burst(well, {-130, -90}, 70);
       Burst(well, {130, 90}, 70);
     }},
    {"TutorialPanel_Ice", "Ice", "Pop beside ice twice: once to crack it, once to set it free.",
     [](Object& well) {
       // The three stages read from left to right on one line. The last bubble is smaller, so that
       // it ends at 230, inside the well.
       Bubble(well, "Two", {-130, 10}, "bubble/ice_two", 110);
       Arrow(well, "Then", {-45, 10}, 0, 44);
       Bubble(well, "One", {40, 10}, "bubble/ice_one", 110);
       Arrow(well, "Then2", {125, 10}, 0, 44);
       Bubble(well, "Free", {195, 10}, "bubble/plain_blue", 70);
     }},
    {"TutorialPanel_Water", "Wave Bubble", "Pop a wave bubble and it washes away its whole row.",
     [](Object& well) {
       Feature(well, "bubble/water", 130);
       WashedRow(well);
     }},
    {"TutorialPanel_Ghost", "Ghost", "Pop a ghost and it flies off to pop a group somewhere else.",
     [](Object& well) {
       Bubble(well, "Ghost", {-110, -40}, "ghost/body", 110);
       // The same ghost again, smaller and fainter, so that it reads as the first one on its way
       // to the burst.
       kit::Picture(well, "Flying", {40, 30}, "ghost/body", 90).Alpha(0.7f);
       Arrow(well, "Off", {-30, 0}, 30, 50);
       Burst(well, {160, 100}, 80);
     }},
    {"TutorialPanel_Climb", "Climb", "Clear a path and the butterfly climbs. Lead it to the top to win!",
     [](Object& well) {
       BubbleRow(well, "Top", {-155, 120},
                 {"bubble/plain_green", "bubble/plain_blue", "bubble/plain_green", "bubble/plain_yellow",
                  "bubble/plain_blue", "bubble/plain_green"});
       kit::Picture(well, "Climber", {0, -60}, "goal/climb", 120)
           .Add<ClipPlayer>(Clip().MoveY("", Swing(-60, -30, 1.2f)).Looping());
       Arrow(well, "Up", {0, 40}, 90, 50);
     }},
    {"TutorialPanel_Shell", "Shell", "Pop a group beside a shell to open it. Inside is a bubble of that colour!",
     [](Object& well) {
       Bubble(well, "Shut", {-100, 10}, "bubble/shell", 110);
       Arrow(well, "Then", {0, 10}, 0, 50);
       Bubble(well, "Open", {100, 10}, "bubble/shell_open", 110);
     }},
    {"TutorialPanel_Boss", "Boss", "Only ghosts can hurt the Crab King. Pop them and send them at him!",
     [](Object& well) {
       kit::Picture(well, "Boss", {60, 20}, "goal/boss", 170);
       Bubble(well, "Ghost", {-150, -80}, "ghost/body", 90);
       // Tilted 30 degrees, close to the true line of about 25 from the ghost to the boss.
       Arrow(well, "At", {-70, -30}, 30, 50);
     },
     &kit::kPink},
    {"TutorialPanel_Pair", "Two Colours", "A match takes one colour off a two-colour bubble. Pop the other too!",
     [](Object& well) {
       Bubble(well, "Pair", {-100, 10}, "bubble/pair_blue_red", 110);
       Arrow(well, "Then", {0, 10}, 0, 50);
       // "Left" means left over here, not the side: the blue half has gone and the red remains.
       Bubble(well, "Left", {100, 10}, "bubble/plain_red", 90);
     }},
    {"TutorialPanel_SmallBomb", "Little Bomb", "Pop a little bomb and it blasts the bubbles right beside it.",
     [](Object& well) {
       Feature(well, "bubble/small_bomb", 120);
       Burst(well, {110, 80}, 60);
     }},
    {"TutorialPanel_Grow", "Vine", "Pop a vine bubble and it grows straight up, clearing all in its way.",
     [](Object& well) {
       Feature(well, "bubble/grow", 120);
       // The leaf tops out at 145, still inside the well's 165, with the arrow between it and the
       // vine bubble.
       kit::Picture(well, "Leaf", {0, 120}, "fx/leaf", 50);
       Arrow(well, "Up", {0, 80}, 90, 40);
     }},
    {"TutorialPanel_RocketBubble", "Rocket Bubble", "Pop a rocket bubble and it fires straight through its row.",
     [](Object& well) {
       Feature(well, "bubble/rocket", 120);
       WashedRow(well);
     }},
    {"TutorialPanel_Arrow", "Laser", "A laser fires where its arrow points. The arrow turns every shot.",
     [](Object& well) {
       Feature(well, "bubble/laser", 120);
       // A picture of its own on the same centre, so that it can be tilted while the body stays
       // upright. It does not pulse with the body.
       kit::Picture(well, "Arrow", {0, 10}, "bubble/laser_arrow", 120).Rotated(-30);
     }},
    {"TutorialPanel_BlackHole", "Black Hole", "A black hole swallows any shot that lands beside it. Aim around it!",
     [](Object& well) {
       Feature(well, "bubble/black_hole_1", 120);
       Bubble(well, "Shot", {140, -90}, "bubble/plain_yellow", 56);
       // 150 degrees points up and to the left, from the shot at (140, -90) towards the hole at
       // (0, 10).
       Arrow(well, "In", {80, -50}, 150, 40);
     }},
    {"TutorialPanel_Division", "Splitter", "Pop a splitter and its pieces fly out to pop bubbles all over the board.",
     [](Object& well) {
       Feature(well, "bubble/division", 120);
       kit::Picture(well, "Sliver", {-150, 90}, "bubble/division_sliver", 80).Rotated(30);
       kit::Picture(well, "Sliver2", {150, 90}, "bubble/division_sliver", 80).Rotated(-30);
       // Opposite the first sliver and turned half round from it: 30 - 180 = -150. The upper two
       // mirror each other.
       kit::Picture(well, "Sliver3", {150, -90}, "bubble/division_sliver", 80).Rotated(-150);
     }},
    {"TutorialPanel_Cobweb", "Cobweb", "A web holds the bubbles around it. Pop them all and the web tears.",
     [](Object& well) {
       Feature(well, "bubble/cobweb_1", 120);
       BubbleRow(well, "Row", {-93, -120},
                 {"bubble/plain_green", "bubble/plain_red", "bubble/plain_blue", "bubble/plain_green"});
     }},
    {"TutorialPanel_Gold", "Golden Stars", "Three stars paint a decoration, and it pays you gold. Collect them all!",
     [](Object& well) {
       kit::Picture(well, "Castle", {-80, 0}, "MapElement/sandcastle_c", 180);
       kit::Picture(well, "Stars", {-80, 110}, "item/star", 50);
       kit::Picture(well, "Gold", {110, -30}, "item/gold_pile_3", 150);
     },
     &kit::kPink},
    {"TutorialPanel_Relic", "Relics", "Levels now hide relic pieces. Finish a relic to open its bonus level!",
     [](Object& well) {
       kit::Picture(well, "Relic", {-70, 10}, "relic/ruin_1", 220);
       kit::Picture(well, "Piece", {120, 60}, "item/chip", 90);
       kit::Picture(well, "Photo", {140, -70}, "item/photo", 90);
     },
     &kit::kPink, Carry<TutorialRelic>},
};

// The card's own function adds the popup, so that one builder serves both popup types. The buttons
// are then handed to it through the base.
void BuildCard(Object& root, const Card& card) {
  TutorialPanel& popup = card.popup(root);
  auto panel = kit::Panel(root, kCardSize, card.title, *card.ribbon);
  popup.closeButton = kit::CloseButton(panel);
  auto well = kit::Inset(panel, "Picture", {0, 110}, kWellSize);
  // Runs anew each time a card is built. A card without a drawing would throw here, as an empty
  // std::function does.
  card.draw(well);
  // The well ends at 110 - 165 = -55 and this box runs from -90 to -210. The button's middle is
  // 100 above the card's bottom edge, at -260. A taller text box would soon run into it.
  kit::Body(panel, "Text", {0, -150}, {520, 120}, card.line);
  popup.nextButton = kit::Button(panel, "Next", {0, 100}, kit::kGreen, "Got it").Anchor(kit::kBottom);
}

// Runs while the program's statics are set up. It must stay below kCards, because statics in one
// source file are set up from top to bottom and the loop needs the finished table.
const bool kRegistered = [] {
  for (const Card& card : kCards) {
    // The lambda refers to the card inside the table, which lasts as long as the program. Looping
    // over copies would leave it with a dead reference. The entry itself is a temporary, so its
    // constructor has to do all of the registering.
    TemplateEntry(std::string("Prefabs/Tutorial/") + card.name, [&card](Object& root) { BuildCard(root, card); });
  }
  return true;
}();

}  // namespace
}  // namespace popcove
