// The homeland's resources: its tables, buildings and relic pictures.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/timing/singleton.h"
#include "engine/draw/sprite.h"
#include "engine/scene/template.h"
#include "homeland/config/config_reader.h"

namespace popcove {
namespace Homeland {

// Where the homeland gets its resources from. A missing one is answered with none or an empty template.
class IResManagerBridge {
 public:
  virtual ~IResManagerBridge() = default;
  virtual std::optional<std::string> LoadText(const std::string& path) const = 0;
  virtual Template LoadTemplate(const std::string& path) const = 0;
};

}  // namespace Homeland

class FResManager : public GSingleton<FResManager> {
 public:
  // The table "Json/<cfgName>". None, and an error, when it is missing or malformed.
  template <class T>
  std::optional<T> LoadConfig(const std::string& cfgName) const {
    return ReadConfig<T>(bridge_.get(), cfgName);
  }

  // A new copy of "Buildings/<islandId>/<buildingId>_<level>". Null, and an error, when there is no such template.
  Object* LoadBuilding(int islandId, int buildingId, int level, Object* parent = nullptr) const;
  // The picture of a relic piece or photo, by its id in decimal.
  Sprite getAncientPhoto(const std::string& name) const;

  // These hand a new copy of a template to `call` in a later frame, or do nothing when there is no such template.
  void ABLoadAncientPhoto(int ancientId, Callback<Object&> call) const;
  void AsyncAssetLoad(const std::string& path, Callback<Object&> call) const;

 private:
  void Setup() override;
  Template LoadTemplate(const std::string& path) const;

  std::unique_ptr<Homeland::IResManagerBridge> bridge_;
};

}  // namespace popcove
