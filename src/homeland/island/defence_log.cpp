#include "homeland/island/defence_log.h"

#include <fmt/core.h>

#include "engine/app/app.h"
#include "engine/draw/label.h"
#include "ui/popup/gui_manager.h"

namespace popcove {

using enum IslandDefenseType;

namespace {

constexpr float kSlowScroll = 5;
constexpr int kSlowScrollFrameRate = 30;

}  // namespace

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
  const Callback<double> pace{this, &IslandAttackLogScroll::PaceDrawing};
  if (!onPositionChanged.Contains(pace)) onPositionChanged.Add(pace);
  ResetItems(static_cast<int>(Data.size()));
}

void IslandAttackLogScroll::PaceDrawing(double) {
  App::TargetFrameRate(std::abs(Velocity().y) <= kSlowScroll ? kSlowScrollFrameRate : Time::kFramesPerSecond);
}

void IslandAttackLogScroll::OnDestroy() { App::TargetFrameRate(Time::kFramesPerSecond); }

void IslandAttackLog::show() { GUIManager::addAutoPop<IslandAttackLog>(); }

void IslandAttackLog::setup() {
  CloseOn(closeBtn);
  scroll->init(GDataIslandDefense::ins().readRecords());
  allQuiet->Active(scroll->ItemCount() == 0);
}

}  // namespace popcove
