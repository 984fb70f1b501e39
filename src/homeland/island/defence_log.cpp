#include "homeland/island/defence_log.h"

#include <fmt/core.h>

#include "engine/draw/label.h"
#include "ui/popup/gui_manager.h"

namespace popcove {

using enum IslandDefenseType;

std::string IslandAttackLogScrollVH::Describe(const IslandDefenseRecord& record) {
  const std::string who = GDataIslandDefense::dtFormat(record.time) + " " + record.name;
  if (record.type == Stolen) return fmt::format("{}偷了你 {}钱", who, record.itemLoss.Get(ItemType::Coin));
  return who + "攻击了你" + (record.type == Defensive ? ",但被防御盾牌挡了" : "");
}

void IslandAttackLogScrollVH::getItems() { descTxt = Self().FindChild("desc")->Get<Label>(); }

void IslandAttackLogScrollVH::Show(const IslandDefenseRecord& model) {
  descTxt->Text(Describe(model));
  for (IslandDefenseType type : {Attacked, Defensive, Stolen})
    Self().FindChild(NameOf(type))->Active(type == model.type);
}

void IslandAttackLogScroll::init(std::vector<IslandDefenseRecord> data) {
  Data = std::move(data);
  ResetItems(static_cast<int>(Data.size()));
}

void IslandAttackLog::show() { GUIManager::addAutoPop<IslandAttackLog>(); }

void IslandAttackLog::setup() {
  CloseOn(closeBtn);
  scroll->init(GDataIslandDefense::ins().readRecords());
  allQuiet->Active(scroll->ItemCount() == 0);
}

}  // namespace popcove
