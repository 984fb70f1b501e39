/*
 * Fetches the slot machine's texts and pictures through an IResManagerBridge, whose default,
 * registered here, passes both requests on to the game-wide popcove::ResManager. Setup obtains the
 * bridge, and the picture loaders take their paths from the variant that DataManagerSlot holds.
 */
#include "homeland/slot/slot_resources.h"

#include "core/media/res_manager.h"
#include "core/util/interface_extend.h"
#include "homeland/slot/spin_model.h"

namespace popcove::Slot {
namespace {

class ResManagerBridge final : public IResManagerBridge {
 public:
  std::optional<std::string> LoadText(const std::string& path) const override {
    return popcove::ResManager::getResourceTxt(path);
  }
  Sprite LoadPicture(const std::string& path) const override { return popcove::ResManager::getResourceTexture(path); }
};

const InterfaceExtend::Default<IResManagerBridge, ResManagerBridge> kDefaultBridge;

}  // namespace

void ResManager::Setup() { bridge_ = InterfaceExtend::GetInterfaceDefaultExtend<IResManagerBridge>(); }

Sprite ResManager::LoadBg() const { return LoadPicture(DataManagerSlot::ins().cfgSlot.bg); }

// The number follows cellsPath directly: "cells/c" and index 3 give "cells/c3", so a separator has
// to be part of the table's text.
Sprite ResManager::LoadCellImg(int index) const {
  return LoadPicture(DataManagerSlot::ins().cfgSlot.cellsPath + std::to_string(index));
}

Sprite ResManager::LoadPicture(const std::string& path) const {
  // Having no bridge ends like a missing picture, with an empty sprite and a log entry.
  Sprite picture = bridge_ ? bridge_->LoadPicture(path) : Sprite();
  if (!picture) GGLog::ins().LogError("no this tex in path:" + path);
  return picture;
}

}  // namespace popcove::Slot
