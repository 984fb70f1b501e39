// The open popups, by their class names.
#include "playtest/driver.h"
#include "ui/popup/gui_manager.h"

namespace popcove::playtest {
namespace {

std::optional<Json> Popups(Driver&) {
  Json::List names;
  for (const BasePop* popup : GUIManager::OpenPopups()) names.push_back(ClassName(typeid(*popup)));
  return names;
}

const FieldEntry kPopups("popups", Popups);

}  // namespace
}  // namespace popcove::playtest
