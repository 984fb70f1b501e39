// What the guides draw over the screen: the dim mask with its hand, tip and speech bubble, and the nodes lifted above
// it.
#include <algorithm>
#include <optional>
#include <vector>

#include "core/scenes/base_scene.h"
#include "core/scenes/global.h"
#include "core/scenes/startup_tables.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "ui/guide/dialog_view.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

constexpr const char* kMaskName = "TutorialMask(Clone)";
constexpr const char* kTipBox = "Image";
constexpr const char* kBubble = "ImageDialog";
constexpr const char* kHand = "Bubble_hand_ani";
constexpr const char* kLabel = "Label";
// Long enough for a page to slide in and a layout to settle.
constexpr float kFingerSettleTime = 0.3f;

Object* GuideMask() {
  if (Object* mask = Object::Find(kMaskName)) return mask;
  Object* canvas = GUIManager::GuideCanvas();
  Object* mask = canvas ? Instantiate(GUIManager::Load("TutorialMask"), canvas) : nullptr;
  // In a level the template's own place keeps it in front of the launcher.
  if (mask && !BaseScene::IsScene(SceneTypes::game)) mask->LocalPosition({});
  return mask;
}

Object* Part(Object& mask, std::string_view name) { return GUIManager::GetTransform(mask, name); }

// A button's picture and its caption, by the names the bottom bar's tabs and the side buttons give them.
const Object* ButtonPart(const Object& button, std::string_view tabs, std::string_view sides) {
  const Object* part = GUIManager::GetTransform(button, tabs);
  return part ? part : GUIManager::GetTransform(button, sides);
}

// The hand stands on what it points at, its fingertip just below the middle. A tab of the bottom bar or a side button
// has its caption under its icon, where the hand would cover it, so there the hand's pose hangs upside down from the
// icon's top.
void PlaceFinger(Object& finger, const Object& target) {
  finger.Position(target.Position());
  Object* pose = GUIManager::GetTransform(finger, "Pose");
  if (!pose) return;
  const Object* icon = ButtonPart(target, "Icon", "Plate");
  const Object* caption = ButtonPart(target, "Text", "Caption");
  const bool fromAbove = icon && caption && caption->Position().y < icon->Position().y;
  pose->LocalScale({1, fromAbove ? -1.0f : 1.0f});
  pose->Position(fromAbove ? Vec2{icon->Position().x, icon->WorldRect().max.y} : target.Position());
}

void Show(Object* part, bool shown) {
  if (part) part->Active(shown);
}

// A tip is a block's one row; a block without one shows no tip, and no empty box either.
void ShowTip(Object* box, int dialogId) {
  if (!box) return;
  const DialogData* row = nullptr;
  for (const DialogData& line : Global::lsDialogData) {
    if (line.blockid == dialogId) {
      row = &line;
      break;
    }
  }
  box->Active(row != nullptr);
  Object* text = GUIManager::GetTransform(*box, kLabel);
  Label* label = text ? text->Get<Label>() : nullptr;
  if (row && label) label->Text(row->content);
}

void Dim(Object& mask, int maskValue) {
  if (Image* sheet = mask.Get<Image>()) sheet->Tint(Color{0, 0, 0, static_cast<float>(maskValue) / 255});
}

void PointAt(Object& mask, Object& node) {
  Object* hand = Part(mask, kHand);
  if (!hand) return;
  hand->Active(true);
  PlaceFinger(*hand, node);
  // Started on the sheet, so that it ends with the mask; a later step's hand replaces it.
  if (Image* sheet = mask.Get<Image>()) {
    sheet->StopAllRoutines();
    sheet->StartRoutine(GUIManager::ShowFinger(hand, &node));
  }
}

void PointWithTip(Object& tNode, int dialogId, int maskValue, const char* tipIn, const char* other) {
  Object* mask = GuideMask();
  if (!mask) return;
  if (dialogId > 0) ShowTip(Part(*mask, tipIn), dialogId);
  PointAt(*mask, tNode);
  Show(Part(*mask, other), false);
  Dim(*mask, maskValue);
}

// How a node with a canvas of its own sorted before a guide lifted it, so that it gets exactly that back.
struct OwnSorting {
  SortingLayer layer;
  int order;
  bool overrideSorting;
  bool receivesPointer;
};
struct LiftedNode {
  Ref<Object> node;
  std::optional<OwnSorting> own;
};

std::vector<LiftedNode>& LiftedNodes() { return Immortal<std::vector<LiftedNode>>(); }

std::vector<LiftedNode>::iterator FindLifted(const Object& node) {
  std::erase_if(LiftedNodes(), [](const LiftedNode& lifted) { return !lifted.node; });
  return std::ranges::find_if(LiftedNodes(), [&node](const LiftedNode& lifted) { return lifted.node == &node; });
}

// A canvas that is being let go is switched off at once, though it goes only at the end of the frame: it no longer
// counts, so that a step lifting the node again in that frame gives it a new one.
Canvas* LiveCanvas(const Object& node) {
  for (const auto& component : node.Components()) {
    auto* canvas = dynamic_cast<Canvas*>(component.get());
    if (canvas && canvas->Enabled()) return canvas;
  }
  return nullptr;
}

}  // namespace

Object* GUIManager::GuideCanvas() {
  return Object::Find(BaseScene::IsScene(SceneTypes::game) ? "CanvasMenu" : "Canvas");
}

void GUIManager::AddGuideCanvasMask(Object& tNode, int dialogId, int maskValue) {
  PointWithTip(tNode, dialogId, maskValue, kTipBox, kBubble);
}

void GUIManager::AddGuideCanvasMask2(Object& tNode, int dialogId, int maskValue) {
  PointWithTip(tNode, dialogId, maskValue, kBubble, kTipBox);
}

void GUIManager::AddGuideCanvasMask(int dialogId, int maskValue, Action action) {
  Object* mask = GuideMask();
  if (!mask) return;
  Object* bubble = Part(*mask, kBubble);
  // With nothing to tell, the words of a step before do not stay on.
  if (dialogId <= 0) Show(bubble, false);
  if (dialogId > 0) {
    if (DialogView* dialog = bubble ? bubble->Get<DialogView>() : nullptr) {
      bubble->Active(true);
      dialog->ShowDialog(dialogId, std::move(action));
    }
  }
  Show(Part(*mask, kHand), false);
  Show(Part(*mask, kTipBox), false);
  Dim(*mask, maskValue);
}

void GUIManager::RemoveGuideCanvasMask() {
  if (Object* mask = Object::Find(kMaskName)) mask->Destroy();
}

void GUIManager::AddCanvasRaycaster(Object& rectTrans, int sortLayer) {
  Canvas* canvas = LiveCanvas(rectTrans);
  // Lifted twice, it keeps what it had before the first time.
  if (FindLifted(rectTrans) == LiftedNodes().end()) {
    LiftedNode& lifted = LiftedNodes().emplace_back(LiftedNode{&rectTrans, std::nullopt});
    if (canvas) {
      lifted.own = OwnSorting{canvas->Layer(), canvas->Order(), canvas->OverrideSorting(), canvas->ReceivesPointer()};
    }
  }
  if (!canvas) {
    rectTrans.Add<Canvas>(SortingLayer::UI, sortLayer);
    return;
  }
  canvas->Layer(SortingLayer::UI);
  canvas->Order(sortLayer);
  canvas->OverrideSorting(true);
  canvas->ReceivesPointer(true);
}

void GUIManager::RemoveCanvasRaycaster(Object& rectTrans) {
  Canvas* canvas = LiveCanvas(rectTrans);
  auto lifted = FindLifted(rectTrans);
  std::optional<OwnSorting> own;
  if (lifted != LiftedNodes().end()) {
    own = lifted->own;
    LiftedNodes().erase(lifted);
  }
  if (!canvas) return;
  if (!own) {
    canvas->Enabled(false);
    canvas->Remove();
    return;
  }
  canvas->Layer(own->layer);
  canvas->Order(own->order);
  canvas->OverrideSorting(own->overrideSorting);
  canvas->ReceivesPointer(own->receivesPointer);
}

Object* GUIManager::GetTransform(const Object& check, std::string_view name) {
  for (Object* child : check.Children()) {
    if (child->Name() != name || child->IsDoomed()) continue;
    Log::Info("得到最终子物体的名字是：{}", name);
    return child;
  }
  return nullptr;
}

Object* GUIManager::GetNodeTransformByPath(std::string_view name, const Object* currentNode) {
  const Object* node = currentNode ? currentNode : GuideCanvas();
  if (!node) return nullptr;
  Object* found = nullptr;
  for (std::string_view part : Split(name, '/')) {
    found = GetTransform(*node, part);
    if (!found) return nullptr;
    node = found;
  }
  return found;
}

Routine GUIManager::ShowFinger(Ref<Object> finger, Ref<Object> target) {
  co_await Seconds(kFingerSettleTime);
  if (finger && target) PlaceFinger(*finger, *target);
}

}  // namespace popcove
