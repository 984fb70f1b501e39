/*
 * Fetches the homeland's texts and templates through the bridge that Setup obtains, while relic
 * pictures come straight from ResManager. LoadBuilding copies its template at once; AsyncAssetLoad
 * also loads at once but leaves the copying and the callback to a timer.
 */
#include "homeland/config/f_res_manager.h"

#include "core/media/res_manager.h"
#include "core/timing/timer.h"
#include "core/util/interface_extend.h"
#include "core/util/tagged_log.h"

namespace popcove {
namespace Homeland {
namespace {

class ResManagerBridge final : public IResManagerBridge {
 public:
  std::optional<std::string> LoadText(const std::string& path) const override {
    return ResManager::getResourceTxt(path);
  }
  Template LoadTemplate(const std::string& path) const override { return ResManager::getResource<Template>(path); }
};

const InterfaceExtend::Default<IResManagerBridge, ResManagerBridge> kDefaultBridge;

}  // namespace
}  // namespace Homeland

void FResManager::Setup() { bridge_ = InterfaceExtend::GetInterfaceDefaultExtend<Homeland::IResManagerBridge>(); }

Template FResManager::LoadTemplate(const std::string& path) const {
  return bridge_ ? bridge_->LoadTemplate(path) : Template();
}

Object* FResManager::LoadBuilding(int islandId, int buildingId, int level, Object* parent) const {
  // Island 2, building 3 at level 1 gives "Buildings/2/3_1".
  std::string path = fmt::format("Buildings/{}/{}_{}", islandId, buildingId, level);
  Template source = LoadTemplate(path);
  if (!source) GGLog::ins().LogError("no this tex in path:" + path);
  return Instantiate(source, parent);
}

Sprite FResManager::getAncientPhoto(const std::string& name) const {
  return ResManager::getResourceTexture("AncientPhoto/" + name);
}

void FResManager::ABLoadAncientPhoto(int ancientId, Callback<Object&> call) const {
  AsyncAssetLoad(fmt::format("Prefabs/Ancient{}", ancientId), std::move(call));
}

void FResManager::AsyncAssetLoad(const std::string& path, Callback<Object&> call) const {
  constexpr float kNextFrame = 0.001f;
  // The template is looked up during this call and kept in the closure; only the work inside the
  // closure waits for the timer.
  auto deliver = [source = LoadTemplate(path), call = std::move(call)] {
    // Without a callback no copy is made, since nobody would take charge of it.
    Object* copy = call ? Instantiate(source) : nullptr;
    if (!copy) return;
    call(*copy);
    // These run after the callback, so a local position or scale that it sets on the copy is
    // overwritten.
    copy->LocalPosition({});
    copy->LocalScale(1);
  };
  GTimer::ins().addDelayForceExecute(Unowned(deliver), kNextFrame);
}

}  // namespace popcove
