/*
 * Fills the slots of a page template with level nodes and covers the page with clouds while all
 * its levels lie ahead of the head. Init finds the slot groups, and Fill clears the old content
 * before CreateNode places the new, so one page object can serve several models. Nodes report back
 * through ShowHead, which passes the call on to the owner of the page.
 */
#include "map/levels/map_page.h"

#include "data/records/db.h"
#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/scene/template.h"
#include "map/levels/map_node.h"

namespace popcove {
namespace {

constexpr float kCloudsPartTime = 0.7f;

int SlotCount(const Ref<Object>& group) { return group ? group->ChildCount() : 0; }

Object* Slot(const Ref<Object>& group, int index) {
  return index >= 0 && index < SlotCount(group) ? &group->Child(index) : nullptr;
}

}  // namespace

void MapPage::Start() { DB::Level_->OnMaxLevelChangeMove.Add({this, &MapPage::OnMaxLevelChangeMove}); }

void MapPage::Init(const MapModel& page, SelectCall select) {
  nodes = Self().FindChild("levelNodes");
  elementNodes = Self().FindChild("elementNodes");
  giftBoxNodes = Self().FindChild("boxNodes");
  selectCall = std::move(select);
  Fill(page);
}

void MapPage::Refresh(const MapModel& page) {
  if (page.pageId != model.pageId) Fill(page);
}

void MapPage::Fill(const MapModel& page) {
  model = page;
  // The reference is emptied as well, since SetClouds makes new clouds only when it holds none.
  if (Ref<Object> clouds = std::exchange(CloudsObj, {})) clouds->Destroy();
  for (const Ref<MapNode>& node : std::exchange(mapNodes, {})) {
    if (node) node->Destroy();
  }
  CreateNode();
}

void MapPage::CreateNode() {
  // GetBoxTransform steps before it reads, so the count starts one place outside the slots: with 3
  // of them, 3 leads to slot 2 first, and -1 leads to slot 0 in reverse order.
  boxIndex = model.isReverseOrder ? -1 : SlotCount(giftBoxNodes);
  if (Object* head = Self().FindChild(kHeadName)) head->Active(false);

  int index = model.isReverseOrder ? 0 : SlotCount(nodes) - 1;
  for (const cf_mapNodeInfo& info : model.mapNodeInfos) {
    Object* levelSlot = Slot(nodes, index);
    Object* elementSlot = Slot(elementNodes, index);
    if (!levelSlot || !elementSlot) {
      Log::Error("Map page {} has no slot for level {}", model.pageId, info.nodeValue);
      break;
    }
    if (MapNode* node = MapNode::Init(*this, info, *levelSlot, *elementSlot, {this, &MapPage::ShowHead}))
      mapNodes.push_back(node);
    // A node that could not be made still uses up its slot, so the levels after it keep their
    // places.
    index += SlotStep();
  }
  // A page without nodes passes this test too and lies under clouds.
  SetClouds(std::ranges::all_of(model.mapNodeInfos,
                                [](const cf_mapNodeInfo& info) { return info.nodeValue > DB::Level_->openLevelId; }));
}

void MapPage::SetClouds(bool show) {
  if (show && !CloudsObj) CloudsObj = Instantiate(Template("Prefabs/Clouds"), &Self());
  if (!CloudsObj) return;
  if (auto* animator = CloudsObj->GetInChildren<Animator>()) animator->Play(show ? "idel" : "out");
  if (!show) CloudsObj->Destroy(kCloudsPartTime);
}

Object* MapPage::GetBoxTransform() {
  boxIndex += SlotStep();
  return Slot(giftBoxNodes, boxIndex);
}

void MapPage::OnMaxLevelChangeMove(int level) {
  // The call may name a level of another page, in which case nothing is found and nothing changes.
  auto found = std::ranges::find_if(mapNodes, [level](const auto& node) { return node && node->LevelId() == level; });
  if (found != mapNodes.end()) (*found)->Show();
}

}  // namespace popcove
