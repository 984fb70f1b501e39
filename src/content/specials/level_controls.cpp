/*
 * Builds the controls around the launcher and hands their pictures, texts and buttons to the
 * gameplay components that run them. What belongs to the board either hangs on a small canvas in
 * the world or is pinned to a board position within a screen canvas. The boosters come from a
 * table, one Lamp for each row. The rocket meter can be fired from two places, its gauge and the
 * guides' mark, and both call the same CollectBubbles, so the meter has to be built first.
 */
#include "content/specials/level_controls.h"

#include "content/kit/kit.h"
#include "content/level/board_pieces.h"
#include "content/level/hud.h"
#include "content/specials/effect_parts.h"
#include "engine/anim/animator.h"
#include "engine/particles/trail.h"
#include "gameplay/board/board.h"
#include "gameplay/boosters/lamp.h"
#include "gameplay/boosters/moves_offer.h"
#include "gameplay/boosters/rocket_meter.h"

namespace popcove {
namespace {

using namespace fx;

// The positions are in world units on the board, but the gauge's size is in art units, like
// everything inside a canvas. The guides' mark uses this position and size too, which keeps it
// exactly over the gauge.
constexpr Vec2 kMeterPosition{2.6f, -3.85f};
constexpr Vec2 kGaugeSize{116, 116};
constexpr Vec2 kCancelPosition{0.85f, -3.3f};
constexpr Vec2 kFirstBoosterPosition{1.44f, -4.98f};
constexpr int kAboveLauncher = 60;

// A booster works either through a power or through a boost type, and the other of the two is left
// at none.
struct Booster {
  MyItemType item;
  const char* icon;
  Powerups power;
  BoostType boost;
  int unlockLevel;
};
// The order here is the order in the row, from left to right. Lighting loads the WATER power,
// which the power bubbles show as lightning once it is loaded.
constexpr Booster kBoosters[]{{MyItemType::Bomb, "item/bomb", Powerups::FIRE, BoostType::None, 7},
                              {MyItemType::Rainbow, "item/rainbow", Powerups::NONE, BoostType::ColorBallBoost, 9},
                              {MyItemType::Lighting, "item/lightning", Powerups::WATER, BoostType::None, 13}};

// The boosters have one strip of free sand, between the launcher and the pots. They keep to it wherever the screen's
// shape and the banner put their panel.
class KeepsToTheSand final : public Component {
  // This is a world position, set again on every frame, because the panel above the row may be
  // moved by the layout at any time. The lamps are children of the row and come along.
  void Update() override { Position(kFirstBoosterPosition); }
};

void BuildLamp(Object& panel, const Booster& booster, Vec2 position) {
  constexpr float kSize = 88;
  // The count, the plus, the endless sign and the lock all lie on this corner. Lamp is given each
  // of them, and which one shows is left to it.
  constexpr Vec2 kCorner{22, -30};
  auto slot = kit::ItemSlot(panel, NameOf(booster.item) + "Button", position, booster.icon, {}, kSize);
  kit::Tappable(slot)->greysOut = true;

  auto& lamp = slot.Add<Lamp>();
  lamp.itemType = booster.item;
  lamp.powerup = booster.power;
  lamp.boostType = booster.boost;
  lamp.unlockLevel = booster.unlockLevel;
  lamp.light = kit::Glow(slot, "Light", {}, kSize).Alpha(0.25f);
  lamp.lightningEffect = kit::Picture(slot, "Sparkle", {-22, 22}, "kit/sparkle", 24);
  lamp.itemNumObj = slot.badge.At(kCorner).Scale(0.85f);
  lamp.itemNumText = slot.count;
  lamp.itemAddObj = kit::Picture(slot, "Add", kCorner, "kit/plus", 38);
  lamp.itemNumInfinityObj = kit::Picture(slot, "Free", kCorner, "booster/endless", 46);
  lamp.lockObj = kit::Picture(slot, "Lock", kCorner, "item/lock", 40);
  // The clips find the picture by its child name, Icon, which comes from the item slot. The tip
  // pulses twice in half a second and then falls back to idle by itself.
  lamp.anim = slot.Add<Animator>()
                  .Default("idle", Clip().Rotate("Icon", Swing(-4, 4, 2.5f)).Looping())
                  .State("lamp_tip", Clip().Scale("Icon", Swing(1, 1.35f, 0.5f, 2)).Then("idle"));
}

// A piece of interface that stays with the board, whatever the screen's shape.
Object& AddWorldCanvas(Object& parent, std::string name, Vec2 position, int order) {
  Object& canvas = parent.AddChild(std::move(name), position);
  canvas.Add<Canvas>(SortingLayer::Default, order, Canvas::Space::World);
  // The canvas is placed in world units, and this scale lets everything inside it be laid out in
  // art units.
  canvas.LocalScale(1 / kUnitsPerWorldUnit);
  return canvas;
}

// It has no picture of its own: the player taps the waiting bubble.
void BuildSwapButton(Object& scene) {
  Object& canvas = AddWorldCanvas(scene, "CanvasSwap", kSecondSlotPosition, kAboveLauncher);
  // The group's size is the whole tap area, since there is no picture to take one from.
  auto button = kit::Tappable(kit::Group(canvas, "SwapButton", {}, {100, 100}));
  button->silent = true;
  button->onClick.Add({&button.Add<ButtonMy>(), &ButtonMy::Click});
}

void BuildCancelButton(Object& scene) {
  Object& canvas = AddWorldCanvas(scene, "CanvasCancel", kCancelPosition, kAboveLauncher);
  auto button = kit::PictureButton(canvas, "CancelButton", {}, "kit/close", 56);
  button.Add<ClipPlayer>(Clip().Scale("", {{0, 0.2f}, {0.25f, 1, Ease::OutBack}}));
  // LampCancel sits on the canvas and not on the button, so that it stays active even when the
  // button is switched off.
  canvas.Add<LampCancel>().cancelBtn = button;
}

// The flame is a child of the rocket and follows its jump and turn; it stays off until idel or
// full turns it on. The progress clip is linear over one second, so halfway through the rocket is
// at 0.925 of its size. The full clip is back in the rest pose at 0.5 s. There is no starting
// clip: CollectBubbles holds the rig and has to choose one.
const RigEntry kMeterRocket(
    "Rigs/MeterRocket",
    RigDesign()
        .Part("flame", "fx/flame", {.parent = "rocket", .at = {0, -50}, .rotation = 180, .active = false})
        .Part("rocket", "meter/rocket")
        .Animation("progress", Clip().Scale("rocket", {{0, 0.8f}, {1, 1.05f, Ease::Linear}}))
        .Animation("idel", Clip().Rotate("rocket", Swing(-8, 8, 0.25f)).Active("flame", {{0, true}}).Looping())
        .Animation("full", Clip()
                               .Active("flame", {{0, true}})
                               .ScaleY("flame", Swing(0.8f, 1.3f, 0.5f, 5))
                               .MoveY("rocket", {{0, 0}, {0.25f, 70, Ease::OutQuad}, {0.5f, 0, Ease::InQuad}})
                               .Rotate("rocket", {{0, 0}, {0.4f, -110}, {0.5f, 0}})));

// The tail's colour is fully transparent, so the trail fades out instead of ending in an edge. The
// star lasts 0.6 s, and a longer flight goes on with the trail alone.
void BuildMeterSpark(Object& root) {
  root.Add<Trail>(TrailStyle{.seconds = 0.14f, .headWidth = 14, .headColor = kGold, .tailColor = kFire.WithAlpha(0)})
      .Layer(SortingLayer::Foreground);
  Emit(root, {.pictures = {"fx/spark"}, .burst = 1, .life = 0.6f, .size = 42, .spin = 400, .colors = {kGold}});
}

// The root stands in the world, with the particles directly on it and the pictures on a canvas
// behind the bubbles. Everything that changes during play is handed to CollectBubbles, which
// starts with an empty gauge.
CollectBubbles& BuildMeter(Object& scene) {
  Object& root = scene.AddChild("rocketeffect", kMeterPosition);
  auto& meter = root.Add<CollectBubbles>();
  meter.flyEffect = Template("MeterSpark", BuildMeterSpark);
  meter.collectEffect = Template("MeterBurst", OneOff({Ring(kGold, 170), Sparks({kGold, kWhite}, 8, 340)}));
  Emitter shine = Glitter({kGold, kWhite}, 30, 70);
  // The shine belongs to the full meter, so it must not start with the level.
  shine.playOnEnable = false;
  meter.rocketFullParticle = Emit(root, shine);

  Object& canvas = AddWorldCanvas(root, "Canvas", {}, kBehindBubbles);
  kit::Picture(canvas, "Shadow", {0, -70}, "board/shadow");
  auto gauge = kit::Tappable(kit::Group(canvas, "ButtonRocket", {}, kGaugeSize));
  gauge->onClick.Add({&meter, &CollectBubbles::SetLanughPower});
  // The pictures are added from back to front, so that the liquid and the rocket lie between the
  // gauge's back and its front.
  kit::Picture(gauge, "Back", {}, "meter/back");
  meter.liquid = kit::Picture(gauge, "Liquid", {}, "meter/fill");
  meter.liquid->FillMethod(Fill::FromBottom);
  meter.liquid->FillAmount(0);
  meter.rocket = kit::Group(gauge, "Rocket").Add<Rig>("Rigs/MeterRocket");
  kit::Picture(gauge, "Front", {}, "meter/front");

  // The rays grow for the whole half second, but fade only from 0.2 s on.
  Clip burst = Clip().Scale("", {{0, 0.4f}, {0.5f, 1.3f, Ease::OutQuad}}).Alpha("", {{0.2f, 1}, {0.5f, 0}});
  meter.rocketAni = kit::Picture(canvas, "Launch", {}, "fx/rays").Tint(kGold).Hidden().Add<ClipPlayer>(burst);
  auto hand = kit::Picture(canvas, "Hand", {20, -60}, "icon/hand").Hidden();
  hand.Add<ClipPlayer>(Clip().MoveY("", Swing(0, -18, 0.7f)).Looping());
  meter.jumpHandObj = hand;
  return meter;
}

void BuildMovesOffer(Object& canvas) {
  auto root = kit::Group(canvas, "AdMoves", {-296, 450}).Anchor(kit::kBottom);
  auto card = kit::Card(root, "MovesOffer", {}, {112, 132}, kit::kYellow);
  auto icon = kit::Picture(card, "Icon", {0, 22}, "item/moves", 80);
  icon.Add<ClipPlayer>(Clip().Scale("", Swing(1, 1.1f, 0.9f)).Looping());
  kit::Title(card, "Amount", {30, 52}, {60, 40}, "+5").FontSize(32);

  // AdMoves is on the group around the card, so the card can be faded or hidden without switching
  // off the code that controls it.
  auto& offer = root.Add<AdMoves>();
  offer.adButton = kit::Tappable(card);
  offer.imageButton = card;
  offer.canvasGroup = card.Add<CanvasGroup>();
  offer.showImage = kit::Picture(card, "Payment", {-30, -34}, "item/gold", 32);
  offer.price = kit::Number(card, "Price", {17, -34}, {60, 34}).FontSize(24);
  // The payment picture starts out as the gold one; the offer has both sprites at hand to swap it.
  offer.normalSprite = Sprite("item/gold");
  offer.adSprite = Sprite("item/video");
}

// The meter stands on the board, outside the level's canvas, where the guides' spotlights look. This mark lies over it
// there, and fires it as the gauge does. It draws nothing and takes no taps of its own.
void MarkMeterForGuides(Object& canvasMoves, CollectBubbles& meter) {
  // The name is the same as the gauge's in BuildMeter, but this one is in the level's canvas.
  auto mark = PinToBoard(canvasMoves, "ButtonRocket", kMeterPosition).Size(kGaugeSize);
  mark.Add<Button>().onClick.Add({&meter, &CollectBubbles::SetLanughPower});
}

}  // namespace

void BuildBoosters(Object& bottomPanel) {
  constexpr float kSpacing = 89;
  auto row = PinToBoard(bottomPanel, "Boosters", kFirstBoosterPosition);
  row.Add<KeepsToTheSand>();
  Vec2 position;
  for (const Booster& booster : kBoosters) {
    // The slots are 88 wide and 89 apart, so they stand at 0, 89 and 178 with a gap of 1 between
    // them.
    BuildLamp(row, booster, position);
    position.x += kSpacing;
  }
}

void BuildLauncherControls(Object& scene, mainscript& board, Object& canvasMoves) {
  BuildSwapButton(scene);
  BuildCancelButton(scene);
  // The mark needs the finished meter, so this must be set before the next line reads it.
  board.collectBubbles = BuildMeter(scene);
  MarkMeterForGuides(canvasMoves, *board.collectBubbles);
}

void BuildMovesNotices(Object& canvas) {
  BuildMovesOffer(canvas);
  // The ribbon is built 900 to the side of the canvas's middle, and TenStepShow on the same object
  // is left to bring it in.
  kit::Ribbon(canvas, "TenMoves", {900, 0}, 560, "10 Moves Left!").Add<TenStepShow>();
}

}  // namespace popcove
