/*
 * Turns what happens with relics into analytics events. Each report gathers its own properties and
 * sends them through `Track`, which adds those common to them. The relic records are read here,
 * not changed.
 */
#include "homeland/relics/relic_log.h"

#include "core/scenes/global_master.h"
#include "data/records/db.h"
#include "engine/app/time.h"
#include "homeland/relics/relic_rules.h"

namespace popcove {
namespace {

// Takes the properties by value, so it can add to them freely. A caller's own "Playdays" or
// "IsNew" would be overwritten.
void Track(const std::string& event, Properties properties) {
  properties["Playdays"] = DB::Other_->PlayDays();
  properties["IsNew"] = GlobalMaster::IsNew();
  GlobalMaster::LogEventTrack(event, properties);
}

bool HasEveryPhoto(const AncientData& data) {
  const cf_ancient* cfg = DataManagerAncient::getAncientCfg(data.id);
  // A relic without config counts as incomplete.
  return cfg && data.DifferentPhotos() == cfg->photoCount;
}

}  // namespace

// The enumerators are sent by name, so renaming one changes the reported data.
void LogRelic_Build::log(int ancientId, OperationType ope, RelicRes rr) {
  Track("Relic_Build", {{"MaxLevelID", DB::Other_->MaxLevel()},
                        {"RelicID", ancientId},
                        {"OperationType", NameOf(ope)},
                        {"RelicRes", NameOf(rr)}});
}

void ReportRelicFind(const AncientData& data, int id, bool isChip, bool isRepeat) {
  // Adds one to the player's running total for each find, repeats included; the event below tells
  // repeats apart by `isRepeat`.
  GlobalMaster::UserAdd({{isChip ? "RelicPieces" : "PhotoNums", 1}});
  Track("Relic_Collect_Detail", {{"MaxLevelID", DB::Other_->MaxLevel()},
                                 {"CollectType", isChip ? "Pieces" : "Photo"},
                                 {"id", id},
                                 {"RelicID", data.id},
                                 {"isRepeat", isRepeat},
                                 {"isCompleted", isChip ? data.isChipFinish : HasEveryPhoto(data)},
                                 {"Num", isChip ? data.DifferentChips() : data.DifferentPhotos()}});
}

void ReportRelicPopup(int ancientId, const std::string& step, int pieces) {
  Track("Relic_Pop",
        {{"MaxLevelID", DB::Other_->MaxLevel()}, {"RelicID", ancientId}, {"Relicstep", step}, {"PiecesNum", pieces}});
}

void ReportRelicMapOpened() { Track("start_Relic_Game", {{"duration", Time::Now()}}); }

}  // namespace popcove
