// The slot machine's resources: its tables and its pictures.
#pragma once

#include <memory>

#include "core/timing/singleton.h"
#include "engine/draw/sprite.h"
#include "homeland/config/config_reader.h"

namespace popcove::Slot {

// A missing resource is answered with none or an empty sprite.
class IResManagerBridge {
 public:
  virtual ~IResManagerBridge() = default;
  virtual std::optional<std::string> LoadText(const std::string& path) const = 0;
  virtual Sprite LoadPicture(const std::string& path) const = 0;
};

// What is missing is logged.
class ResManager : public GSingleton<ResManager> {
 public:
  template <class T>
  std::optional<T> LoadConfig(const std::string& cfgName) const {
    return ReadConfig<T>(bridge_.get(), cfgName);
  }

  // Of the variant in play.
  Sprite LoadBg() const;
  Sprite LoadCellImg(int index) const;

 private:
  void Setup() override;
  Sprite LoadPicture(const std::string& path) const;

  std::unique_ptr<IResManagerBridge> bridge_;
};

}  // namespace popcove::Slot
