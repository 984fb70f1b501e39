/*
 * Fills the raid log popup: setup reads the stored records, the scroll keeps them, and each cell
 * turns the record at its index into a sentence and a picture. While it scrolls, the list also
 * sets the frame rate of the whole app.
 */
#include "homeland/island/defence_log.h"

#include <fmt/core.h>

#include "core/media/lang.h"
#include "engine/app/app.h"
#include "engine/draw/label.h"
#include "ui/popup/gui_manager.h"

namespace popcove {

using enum IslandDefenseType;

namespace {

constexpr float kSlowScroll = 5;
constexpr int kSlowScrollFrameRate = 30;

// Texts of "Json/cf_lang", with {0} the age, {1} the raider and {2} the coins taken.
constexpr int kStoleText = 111;
constexpr int kAttackedText = 112;
constexpr int kShieldedText = 113;

}  // namespace

std::string IslandAttackLogScrollVH::Describe(const IslandDefenseRecord& record) {
  const int text = record.type == Stolen ? kStoleText : record.type == Defensive ? kShieldedText : kAttackedText;
  // The pattern comes from a table, so fmt checks it only at run time and throws if it is
  // malformed.
  return fmt::format(fmt::runtime(Lang::Get(text)), GDataIslandDefense::dtFormat(record.time), record.name,
                     record.itemLoss.Get(ItemType::Coin));
}

void IslandAttackLogScrollVH::getItems() { descTxt = Self().FindChild("desc")->Get<Label>(); }

void IslandAttackLogScrollVH::Show(const IslandDefenseRecord& model) {
  descTxt->Text(Describe(model));
  // Sets all three pictures, because the cell may have shown another kind of raid before.
  for (IslandDefenseType type : {Attacked, Defensive, Stolen})
    Self().FindChild(NameOf(type))->Active(type == model.type);
}

void IslandAttackLogScroll::init(std::vector<IslandDefenseRecord> data) {
  // Stored before ResetItems, since BindCell indexes into it.
  Data = std::move(data);
  const Callback<double> pace{this, &IslandAttackLogScroll::PaceDrawing};
  if (!onPositionChanged.Contains(pace)) onPositionChanged.Add(pace);
  ResetItems(static_cast<int>(Data.size()));
}

void IslandAttackLogScroll::PaceDrawing(double) {
  App::TargetFrameRate(std::abs(Velocity().y) <= kSlowScroll ? kSlowScrollFrameRate : Time::kFramesPerSecond);
}

// The rate is app-wide, so a list destroyed during a slow scroll would otherwise leave it at 30.
void IslandAttackLogScroll::OnDestroy() { App::TargetFrameRate(Time::kFramesPerSecond); }

void IslandAttackLog::show() { GUIManager::addAutoPop<IslandAttackLog>(); }

void IslandAttackLog::setup() {
  CloseOn(closeBtn);
  scroll->init(GDataIslandDefense::ins().readRecords());
  allQuiet->Active(scroll->ItemCount() == 0);
}

}  // namespace popcove
