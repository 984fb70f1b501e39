// The slot machine's screen: a tiki on a bamboo stand, on the beach at dusk.
#include "content/kit/kit.h"
#include "content/rewards/reward_effects.h"
#include "content/slot/tiki.h"
#include "engine/anim/rig.h"
#include "homeland/slot/reel.h"
#include "homeland/slot/slot_game.h"
#include "homeland/slot/slot_panel.h"
#include "homeland/slot/slot_show.h"
#include "ui/reward/my_item.h"
#include "ui/reward/reward_counters.h"

namespace popcove {
namespace {

constexpr Vec2 kBackgroundSize{960, 1600};
constexpr Vec2 kCellSize{140, 120};
// A reel shows three cells, one above the other, 360 high in all.
constexpr Vec2 kReelSize{kCellSize.x, 3 * kCellSize.y};
// Reels are 140 wide, so this leaves a gap of 5 between them.
constexpr float kReelPitch = 145;
constexpr float kTopRow = -56;
constexpr Color kLitCell = Color::Hex(0xfff3b0);
// This is the lit colour at zero opacity and not plain transparent, so that a blend between the
// two changes only the opacity and never passes through another hue.
constexpr Color kPlainCell{kLitCell.r, kLitCell.g, kLitCell.b, 0};

void BuildCell(Object& root) {
  root.Size(kCellSize);
  // This image is the cell's highlight, behind the picture. It starts unlit and lets the pointer
  // through.
  root.Add<Image>(kPlainCell).HitTarget(false);
  kit::Picture(root, "cellimg", {}, "slot/cell_0", 108);
  // For checking the tables against the pictures.
  kit::Number(root, "index", {-48, 40}, {40, 40}).Hidden();
}

SlotController& BuildReels(Object& parent) {
  auto reels = kit::Group(parent, "Reels", tiki::kMouth);
  auto& controller = reels.Add<SlotController>();
  // The reels are stored from left to right, the order in which the tiki's eyes follow them in its
  // spin clip.
  for (float x : {-kReelPitch, 0.0f, kReelPitch}) {
    kit::Plate(reels, "Drum", {x, 0}, "slot/drum", kReelSize);
    auto& reel = kit::Viewport(reels, "Reel", {x, 0}, kReelSize).Add<LoopingSpinnerSlot>();
    reel.looping = true;
    reel.draggable = false;
    reel.decelerationRate = 1;
    // This must equal the height that BuildCell gives its root, or the cells would not line up
    // with the three places of the reel.
    reel.defaultCellSize = kCellSize.y;
    reel.params = {.itemTemplate = {"Cell", BuildCell}, .selectedColor = kLitCell, .nonSelectedColor = kPlainCell};
    controller.slots.push_back(reel);
  }
  return controller;
}

// The glow's middle is 40 above the given point, at the flame and not at the torch itself.
// Directions are in degrees with 90 pointing up, so the sparks rise.
void BuildTorchlight(Object& parent, Vec2 position) {
  auto glow = kit::Glow(parent, "Torchlight", position + Vec2{0, 40}, 240, Color::Hex(0xffa040)).Alpha(0.6f);
  glow.Add<ParticleSystem>(Emitter{.pictures = {"dot"},
                                   .rate = 5,
                                   .loops = true,
                                   .life = {0.8f, 1.4f},
                                   .direction = {70, 110},
                                   .speed = {80, 130},
                                   .size = {8, 14},
                                   .colors = {kit::kSunlight}});
}

// Rains on the whole screen.
ParticleSystem& Shower(Object& parent, const std::string& picture, float perSecond) {
  // The source lies 50 above the screen's top edge and is as wide as the screen, so pieces fall
  // into view instead of appearing in it. At 50 per second for 1.2 seconds a shower has about 60
  // pieces. Even the slowest, at 200, falls some 1500 in its life of 1.5 seconds. It does not
  // start by itself; SlotShow gets it to play.
  return kit::Group(parent, "Shower", {0, 50})
      .Anchor(kit::kTop)
      .Add<ParticleSystem>(Emitter{.pictures = {picture},
                                   .rate = perSecond,
                                   .duration = 1.2f,
                                   .life = 1.5f,
                                   .box = {Canvas::ScreenSize().x, 0},
                                   .direction = {260, 280},
                                   .speed = {200, 550},
                                   .gravity = 1100,
                                   .size = {44, 80},
                                   .spin = {-240, 240},
                                   .colorOverLife = {kWhite, kWhite, kWhite, kWhite, kTransparent},
                                   .playOnEnable = false});
}

ParticleSystem& Fireworks(Object& parent, Vec2 position) {
  // All 70 pieces leave at once; drag then slows them, and gravity brings them down. Like the
  // showers it waits to be played.
  return kit::Group(parent, "Confetti", position)
      .Add<ParticleSystem>(Emitter{.pictures = {"fx/confetti", "fx/star", "fx/petal"},
                                   .burst = 70,
                                   .life = {1, 1.6f},
                                   .radius = 60,
                                   .speed = {500, 1200},
                                   .gravity = 700,
                                   .drag = 2.4f,
                                   .size = {18, 34},
                                   .spin = {-400, 400},
                                   .colors = {kit::kSunlight, Color::Hex(0xff6fa8), Color::Hex(0x5fe8e0), kWhite},
                                   .playOnEnable = false});
}

// The kind's name serves as the object's name and as the picture's file name, so a new kind needs
// an icon of that name. The icon, not the whole counter, is marked as the place where rewards of
// this kind arrive.
kit::GaugePiece Tally(Object& parent, MyItemType kind, Vec2 position, float width) {
  auto counter = kit::Counter(parent, NameOf(kind), position, MyItem::itemIconPath + NameOf(kind), {}, width);
  counter.icon.Add<RewardDestination>(kind);
  return counter;
}

void BuildStand(Object& root, SlotPanel& panel, SlotShow& show) {
  kit::Picture(root, "Stand", {0, -505}, "slot/altar");
  kit::Picture(root, "Hoard", {-268, -572}, "item/gold_pile_4", 140);
  kit::Picture(root, "Hoard", {270, -578}, "item/gold_pile_2", 130);
  // The row closes up when there is no countdown.
  auto row = kit::Row(root, "Spins", {12, -434}, 18);
  auto spins = Tally(row, MyItemType::Slot, {}, 260);
  auto countdown = kit::Timer(row, "Countdown", {}, {}, 200);
  panel.slotCountTxt = spins.value;
  panel.cdTxt = countdown.value;
  // The panel gets the plate as well as its text, so that it can hide the whole countdown and let
  // the row close up.
  panel.cdPlate = countdown;
  show.spinCounter = row;
  auto spin = kit::Button(root, "Spin", {0, -548}, kit::kGreen, "SPIN", {350, 110});
  spin.label.FontSize(58);
  // BuildSlotPanel hangs the lever on this button, so it has to be set before the lever is made.
  panel.startBtn = spin;
}

void BuildSlotPanel(Object& root) {
  root.Stretch();
  auto& panel = root.Add<SlotPanel>();
  auto& show = root.Add<SlotShow>();
  panel.effects = show;

  const Vec2 screen = Canvas::ScreenSize();
  // The larger of the two ratios covers the screen without distorting the picture, and 1 keeps it
  // from shrinking. On a screen of 1080 by 2400 the ratios are 1.125 and 1.5, so the background
  // becomes 1440 by 2400.
  const float cover = std::max({1.0f, screen.x / kBackgroundSize.x, screen.y / kBackgroundSize.y});
  panel.bg = kit::Plate(root, "Background", {}, "slot/background", kBackgroundSize * cover).BlocksPointer();
  kit::Rays(root, "Rays", {0, 300}, 900, kit::kSunlight).Alpha(0.3f);
  for (float side : {-1.0f, 1.0f}) BuildTorchlight(root, {side * tiki::kTorch.x, tiki::kTorch.y});

  // The tiki is split into two rigs because the reels belong between them: the head is added
  // before the reels and the lips with the payline after, so that these frame the cells. Both are
  // performers and know the same animation names.
  show.performers.push_back(kit::Group(root, "Tiki").Add<Rig>(tiki::kHeadRig));
  panel.slotController = BuildReels(root);
  BuildStand(root, panel, show);
  show.performers.push_back(kit::Group(root, "Mouth", tiki::kMouth).Add<Rig>(tiki::kMouthRig));
  // The lever has no logic of its own. It is an invisible area over the drawn lever that clicks
  // the spin button, so both ways to spin take the same path. It reads `startBtn` here, which is
  // why BuildStand must run first.
  auto lever = kit::Tappable(kit::Group(root, "Lever", tiki::kLever + Vec2{0, 70}, {80, 200}));
  lever->onClick.Add({panel.startBtn, &Button::Click});
  Twinkle(root, {0, 380}, {460, 220}, 2);

  // The effects are added after the tiki and the stand, so that they play in front of them, and
  // before the counters, which stay readable.
  show.confetti = Fireworks(root, {0, 320});
  show.coinShower = Shower(root, "item/gold", 50);
  show.shieldShower = Shower(root, "item/shield", 14);
  show.spinShower = Shower(root, "item/spin", 20);

  // Measured from the left edge, the gold counter reaches from 50 to 340 and the shields from 400
  // to 540.
  auto purse = Tally(root, MyItemType::Gold, {195, kTopRow}, 290);
  purse.Anchor(kit::kTopLeft);
  panel.coinTxt = purse.value;
  auto shields = Tally(root, MyItemType::Shield, {470, kTopRow}, 140);
  shields.Anchor(kit::kTopLeft);
  // The shield count looks after itself through this component, whereas the gold text is handed to
  // the panel.
  shields.value.Add<ItemCountText>(MyItemType::Shield);
}

// This popup is only the frame around the game: it has neither an opening animation nor a mask,
// and adds the close button level with the counters. The reels and the tiki are in the other
// template, SlotPanel.
void BuildSlotGame(Object& root) {
  auto& popup = root.Add<SlotGame>();
  popup.isOpenAnimation = false;
  popup.addPopMask = false;
  popup.closeBtn = kit::CloseButton(root).Anchor(kit::kTopRight).At({-60, kTopRow});
  popup.closeBtn->greysOut = true;
}

const TemplateEntry kSlotPanel("Prefabs/SlotPanel", BuildSlotPanel);
const TemplateEntry kSlotGame("Prefabs/SlotGame", BuildSlotGame);

}  // namespace
}  // namespace popcove
