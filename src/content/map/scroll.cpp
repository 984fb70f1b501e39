// The level map as a whole, for the main screen's map page.
#include "content/kit/basics.h"
#include "content/map/layouts.h"
#include "engine/anim/clip_player.h"
#include "map/levels/map_manager.h"

namespace popcove::map_look {
namespace {

// Above the side buttons and the bottom bar, below the popups.
constexpr int kMaskOrder = 25;

// Its own place is the middle of the node: the ring spreads from there, and the pin bobs above the number.
Object& BuildHead(Object& parent) {
  constexpr float kBeat = 1.4f;
  auto head = kit::Group(parent, MapPage::kHeadName).Hidden();
  head.Add<Canvas>(SortingLayer::UI, kHeadOrder);
  auto pin = kit::Picture(head, "Image", {0, 82}, "map/pin_head");
  kit::Picture(pin, "Image", {0, 10}, "", 74);
  kit::Picture(head, "Ring", {0, -4}, "map/ring").Self().MoveToFirst();
  head.Add<ClipPlayer>(Clip()
                           .MoveY("Image", Swing(0, 10, kBeat))
                           .Scale("Ring", {{0, 0.85f}, {kBeat, 1.4f, Ease::OutQuad}})
                           .Alpha("Ring", {{0, 0}, {0.15f, 0.9f}, {kBeat, 0}})
                           .Looping());
  return head;
}

void BuildMapScroll(Object& root) {
  root.Stretch();
  root.Add<HitArea>();
  auto& scroll = root.Add<MapScroll>();
  scroll.params.Cell = Template("Cell", [](Object&) {});
  scroll.defaultCellSize = kPageSize.y;
  // There is nothing to see beyond the ends.
  scroll.elastic = false;
  scroll.headObj = BuildHead(root);

  auto& manager = root.Add<MapManager>();
  manager.ms = scroll;
  manager.isReverseOrder = true;
  manager.Mask = kit::Cover(root, "Mask").Hidden();
  manager.Mask->Add<Canvas>(SortingLayer::UI, kMaskOrder);
  manager.Mask->Add<HitArea>();
}

const TemplateEntry kMapScroll("Prefabs/MapScroll", BuildMapScroll);

}  // namespace
}  // namespace popcove::map_look
