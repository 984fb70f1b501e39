// The manager's open popups and its queue of automatic ones.
#include "engine/base/log.h"
#include "meta/ads/ad_manager.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

// Counts a doomed popup as gone even while its reference still resolves.
bool IsAbsent(const Ref<BasePop>& pop) { return !pop || pop->Self().IsDoomed(); }

// Searches from the back, so among several popups of one class the one added last is found.
BasePop* NewestOfClass(const std::vector<Ref<BasePop>>& popups, const std::string& className) {
  for (auto entry = popups.rbegin(); entry != popups.rend(); ++entry) {
    BasePop* pop = entry->Get();
    if (!IsAbsent(*entry) && ClassName(typeid(*pop)) == className) return pop;
  }
  return nullptr;
}

}  // namespace

void GUIManager::ForgetDestroyed() {
  std::erase_if(popLayers, IsAbsent);
  std::erase_if(autoPopLayers, IsAbsent);
}

std::vector<BasePop*> GUIManager::OpenPopups() {
  ForgetDestroyed();
  std::vector<BasePop*> open;
  for (const Ref<BasePop>& pop : popLayers) open.push_back(pop.Get());
  return open;
}

BasePop* GUIManager::_addPop(const Template& source, Action closeAction) {
  Object* copy = Create(source, _PopTrans);
  BasePop* pop = copy ? copy->Get<BasePop>() : nullptr;
  if (!pop) return nullptr;
  popLayers.push_back(pop);
  pop->onCloseAction.Add(std::move(closeAction));
  return pop;
}

BasePop* GUIManager::OpenManual(const Template& source, Action closeAction) {
  BasePop* pop = _addPop(source, std::move(closeAction));
  if (pop) pop->isAutoPop = false;
  AdManager::HideAnyBanner();
  return pop;
}

// Builds the popup hidden and queues it, then hangs popAuto on the close of the popup it has to
// wait for: the last one queued, or with an empty queue the first open one. With A open, adding B
// and then C makes B wait for A and C wait for B.
BasePop* GUIManager::_addAutoPop(const Template& source, Action closeAction) {
  ForgetDestroyed();
  // Chosen before _addPop runs, since that lists the new popup as open and it could end up waiting
  // for itself.
  BasePop* awaited = nullptr;
  if (!popLayers.empty()) awaited = popLayers.front().Get();
  if (!autoPopLayers.empty()) awaited = autoPopLayers.back().Get();

  BasePop* pop = _addPop(source, std::move(closeAction));
  if (!pop) return nullptr;
  pop->Active(false);
  pop->isAutoPop = true;
  std::erase(popLayers, pop);
  autoPopLayers.push_back(pop);
  if (awaited) {
    awaited->onCloseAction.Add(popAuto);
  } else {
    PopAutoIfFree();
  }
  return pop;
}

void GUIManager::popAuto() {
  ForgetDestroyed();
  if (autoPopLayers.empty()) return;
  Ref<BasePop> head = autoPopLayers.front();
  Log("popAuto: " + head->Self().Name());
  head->Active(true);
  AdManager::HideAnyBanner();
  // A shown popup keeps its place at the head of the queue until it is removed, so popAuto can
  // meet one that is already open. It must not be listed twice.
  if (std::find(popLayers.begin(), popLayers.end(), head) != popLayers.end()) return;
  // The popup that the back key closes must be the one in front.
  head->Self().MoveToLast();
  popLayers.push_back(head);
}

void GUIManager::PopAutoIfFree() {
  if (isCanAutoPop && isCanAutoPopGuide && pagesTurning == 0 && popIsEmpty()) popAuto();
}

void GUIManager::SetAutoPopState(bool on) {
  isCanAutoPop = on;
  // A popup queued while the switch was off, with nothing open, has no close to wait for, so the
  // switch itself has to try the queue.
  PopAutoIfFree();
}

void GUIManager::SetAutoPopStateWithGuide(bool on) {
  isCanAutoPopGuide = on;
  PopAutoIfFree();
}

// Also takes the automatic popup on show, which popAuto leaves in the queue.
void GUIManager::RemoveAllAutoPop() {
  ForgetDestroyed();
  for (auto pop = autoPopLayers.rbegin(); pop != autoPopLayers.rend(); ++pop) {
    Log::Info("RemoveAllAutoPop {}", (*pop)->Self().Name());
    (*pop)->Self().Destroy();
  }
  ForgetDestroyed();
}

void GUIManager::removePop(BasePop& pop) {
  // An automatic popup on show is in both lists.
  std::erase(popLayers, &pop);
  std::erase(autoPopLayers, &pop);
  Log("removePop: " + pop.Self().Name());
  AdManager::ShowBannerIfAllowed();
}

bool GUIManager::findRemovePop(const std::string& className) {
  BasePop* pop = NewestOfClass(popLayers, className);
  if (!pop) return false;
  Log("findRemovePop: " + className);
  pop->close();
  return true;
}

bool GUIManager::findRemoveAutoPop(const std::string& className) {
  BasePop* pop = NewestOfClass(autoPopLayers, className);
  if (!pop) return false;
  Log("findRemoveAutoPop: " + className);
  pop->ForceClose();
  return true;
}

}  // namespace popcove
