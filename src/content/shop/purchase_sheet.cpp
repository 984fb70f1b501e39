// The sheet on which the local store has a purchase confirmed.
#include "content/kit/kit.h"
#include "content/scenes/scene_basics.h"
#include "engine/anim/clip_player.h"
#include "meta/stand_ins/overlays.h"

namespace popcove {
namespace {

void BuildPurchaseSheet(Object& root) {
  // The order of 1200 puts the sheet above popups, the loading screen and notices.
  root.Add<Canvas>(SortingLayer::UI, kStandInOrder);
  auto& sheet = root.Add<PurchaseSheet>();
  kit::Dim(root, "Dim");
  auto panel = kit::Panel(root, {660, 560}, "Test Store", kit::kBlue);
  // Half of the panel's 560 is 280, so a middle at 310 leaves 30 free below it.
  panel.Anchor(kit::kBottom).At({0, 310});
  // The keys are offsets from the place set above, so the panel slides up from 400 lower and ends
  // at 310. It plays once.
  panel.Add<ClipPlayer>(Clip().MoveY("", {{0, -400}, {0.35f, 0, Ease::OutBack}}));

  auto well = kit::Inset(panel, "Well", {0, 96}, {550, 180});
  // The icon is a first picture; PurchaseSheet holds it and the two empty texts, to show the
  // product in.
  sheet.icon = kit::Picture(well, "Icon", {-176, 0}, "tab/shop", 156);
  sheet.titleText = kit::Heading(well, "Product", {86, 34}, {340, 52}).Aligned(Align::Left);
  sheet.priceText = kit::Title(well, "Price", {86, -30}, {340, 60}).Aligned(Align::Left);
  kit::Body(panel, "Note", {0, -50}, {550, 90}, "This purchase is only pretend.\nNo money is charged.");
  sheet.dismissButton = kit::Button(panel, "Cancel", {-140, -162}, kit::kBlue, "Cancel", kit::kMediumButton);
  sheet.confirmButton = kit::Button(panel, "Confirm", {140, -162}, kit::kGreen, "Confirm", kit::kMediumButton);
}

const TemplateEntry kPurchaseSheet("Prefabs/StandIns/PurchaseSheet", BuildPurchaseSheet);

}  // namespace
}  // namespace popcove
