#include "map/levels/map_scroll.h"

#include "core/events/event_bus.h"
#include "core/scenes/global.h"
#include "data/records/db.h"
#include "engine/base/log.h"
#include "engine/draw/image.h"
#include "engine/tween/tween.h"
#include "map/levels/map_node.h"
#include "map/levels/map_views_holder.h"
#include "ui/avatar/avatar.h"
#include "ui/panels/end_panel.h"
#include "ui/popup/gui_manager.h"
#include "ui/reward/my_item.h"

namespace popcove {
namespace {

// With no more levels than this left, the whole road is within reach.
constexpr int kLevelsToTheEnd = 14;
constexpr float kSmoothScrollTime = 1;
constexpr float kButtonsReturnDelay = 2;
// Enough to reuse every template of a chapter. Without a limit, each chapter passed would leave its own behind.
constexpr std::size_t kMostCells = 6;

}  // namespace

void MapScroll::Start() {
  if (std::exchange(startFlag, true)) return;
  onPositionChanged.Add({this, &MapScroll::CheckPosition});
  onPositionChanged.Add({this, &MapScroll::CheckCanShow});
  EEvent::Register(EEventName::HeadRefresh, {this, &MapScroll::headRefresh});
  headRefresh();
}

void MapScroll::OnDestroy() { EEvent::Remove(EEventName::HeadRefresh, {this, &MapScroll::headRefresh}); }

void MapScroll::init(std::vector<MapModel> pages, int level) {
  Data = std::move(pages);
  Start();
  if (Data.empty()) return Log::Error(" Init error ,_MapItemModel is null");
  ResetItems(static_cast<int>(Data.size()));
  ScrollToLevel(level, false);
  ResetTop();
  CheckPosition(NormalizedPosition());
}

void MapScroll::ScrollToLevel(int level, bool smooth) {
  for (int index = 0; index < std::ssize(Data); ++index) {
    const MapModel::Nodes& nodes = Data[index].mapNodeInfos;
    auto found = std::ranges::find_if(nodes, [level](const auto& node) { return IsLevelNode(node, level); });
    if (found == nodes.end()) continue;
    // The higher a node lies on its page, the lower the page goes, which leaves the node near the middle.
    const float viewportPoint = static_cast<float>(found - nodes.begin() + 1) / nodes.size();
    return smooth ? ScrollTo(index, kSmoothScrollTime, viewportPoint) : JumpTo(index, viewportPoint, 0.5f);
  }
}

void MapScroll::AddNextPage(MapModel page, int level) {
  const int index = page.isReverseOrder ? 0 : static_cast<int>(Data.size());
  Data.insert(Data.begin() + index, std::move(page));
  InsertItems(index, 1);
  if (index == 0) JumpTo(1);
  ScrollToLevel(level, true);
}

int MapScroll::GetNextPageId(bool isReverseOrder) const {
  if (Data.empty()) return 1;
  return (isReverseOrder ? Data.front() : Data.back()).pageId + 1;
}

// The top of the road

void MapScroll::ResetTop() {
  if (std::ssize(Data) == Global::nGameMaxPage && Global::nGameMaxLevel - MapGlobal::BestLevel() <= kLevelsToTheEnd) {
    isGameEnd = true;
    topY = 1;
    return;
  }
  const float band = topCloudHight + (DB::Level_->isPageChange ? pageHight : 0);
  const double travel = ContentSize() - ViewportSize();
  topY = travel > 0 ? std::clamp(1 - band / travel, 0.0, 1.0) : 1;
}

void MapScroll::CheckPosition(double position) {
  if (position <= topY) return;
  StopMovement();
  NormalizedPosition(topY);
  ShowEndNotice();
}

// The map opens at its very top for the last few levels, which is no reason to tell the player that the road ends.
void MapScroll::ShowEndNotice() {
  if (!isGameEnd || !movedByPlayer_ || EndPanel::isShow) return;
  EndPanel::isShow = true;
  GUIManager::addPop<EndPanel>();
}

// The side buttons

void MapScroll::OnBeginDrag(const PointerEvent& event) {
  RecyclingList::OnBeginDrag(event);
  movedByPlayer_ = true;
  SetMapEvent(false, 0);
}

void MapScroll::OnEndDrag(const PointerEvent& event) {
  RecyclingList::OnEndDrag(event);
  CheckCanShow(NormalizedPosition());
}

void MapScroll::OnWheel(float notches) {
  RecyclingList::OnWheel(notches);
  movedByPlayer_ = true;
}

void MapScroll::CheckCanShow(double position) {
  const bool betweenEnds = position != 0 && position != 1;
  if (betweenEnds && std::abs(Velocity().y) >= moveCanShowSpeed) return;
  if (position == 1) ShowEndNotice();
  if (!IsDragging()) SetMapEvent(true, kButtonsReturnDelay);
}

void MapScroll::SetMapEvent(bool show, float delay) {
  if (show == isShow || raiseWaiting) return;
  isShow = show;
  raiseWaiting = true;
  After(delay, {this, [this, show] {
                  Log::Info("MapEventRaise isShow {}", show);
                  mapEvent->Raise(show);
                  raiseWaiting = false;
                }});
}

// Cells

ListCell* MapScroll::CreateCell(int index) {
  Log::Info("itemIndex: {} data count: {}", std::min(index, static_cast<int>(Data.size()) - 1), Data.size());
  if (Self().GetAllInChildren<MapViewsHolder>().size() >= kMostCells) DropHiddenPages();
  auto* cell = MakeCell<MapViewsHolder>(params.Cell);
  if (cell) cell->selectCall = {this, &MapScroll::ShowHead};
  return cell;
}

void MapScroll::DropHiddenPages() {
  // The head would go with its page. It is placed again when its node is next made.
  const std::vector<ListCell*> cells = VisibleCells();
  if (std::ranges::find(cells, headObj->GetInParents<ListCell>()) == cells.end()) {
    headObj->Active(false);
    headObj->Parent(&Self());
  }
  DropSpareCells();
}

void MapScroll::BindCell(ListCell& cell) {
  auto& holder = static_cast<MapViewsHolder&>(cell);
  const int index = cell.Index();
  holder.UpdateViews(Data[index]);
  cell.Self().Name(fmt::format("Cell{}", Data[index].pageId));

  // The neighbours' grounds are ready by the time they scroll in.
  std::vector<const MapModel*> nearby;
  for (int i = std::max(index - 1, 0); i <= index + 1 && i < std::ssize(Data); ++i) nearby.push_back(&Data[i]);
  holder.HoldGrounds(nearby);
}

bool MapScroll::CanReuse(const ListCell& cell, int index) const {
  return static_cast<const MapViewsHolder&>(cell).CanPresentModelType(Data[index]);
}

float MapScroll::CellSize(const ListCell& cell) const {
  const float height = static_cast<const MapViewsHolder&>(cell).getHeight();
  return height > 0 ? height : pageHight;
}

// The head

void MapScroll::headRefresh(const Json&) {
  const Sprite head = MyItem::GetItemIcon(MyItemType::Head, Avatar::Shown(MyItemType::Head));
  headObj->FindChild("Image/Image")->Get<Image>()->Picture(head);
}

void MapScroll::ShowHead(MapPage& page, MapNode& node) {
  DB::Level_->beforeMaxNode = node;
  headObj->Parent(&page.Self());
  if (DB::Level_->isMaxLevelChange && headObj->Active()) {
    StartRoutine(SelectLevel(page, node));
  } else {
    headObj->Position(node.Position());
    headObj->Active(true);
  }
}

// The goal is a place on the page, so the head arrives even if the map moves meanwhile.
Routine MapScroll::SelectLevel(Ref<MapPage> page, Ref<MapNode> node) {
  page->SetClouds(false);
  co_await Tweens::LocalMove(*headObj, page->Self().WorldToLocal(node->Position()), Global::headMoveTime);
}

}  // namespace popcove
