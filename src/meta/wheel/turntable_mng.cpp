#include "meta/wheel/turntable_mng.h"

#include <algorithm>

#include "core/scenes/configurer.h"
#include "core/scenes/global.h"
#include "core/util/table.h"
#include "data/records/db.h"
#include "engine/app/resources.h"
#include "engine/base/date_time.h"

namespace popcove {

void TurntableMng::Init() {
  constexpr char kTable[] = "Json/TurntableData";
  cfgs.clear();
  // Without the table the wheel has no sectors, and a spin draws nothing.
  if (Resources::Text(kTable)) LoadTable(kTable, cfgs);
}

int TurntableMng::GetNum() {
  Other& other = *DB::Other_;
  // A time that cannot be read counts as none; a clock set back refills nothing.
  std::optional<DateTime> last = DateTime::Parse(other.TurntableTime());
  if (!last || last->DaysAgo() >= 1) {
    other.TurntableNum(Get().nTurntableAdNum + Get().nTurntableFreeNum);
    other.TurntableTime(DateTime::Today().ToString());
  }
  return other.TurntableNum();
}

bool TurntableMng::JudgeFree(int num) const { return Get().nTurntableFreeNum < num; }

void TurntableMng::Use() { DB::Other_->TurntableNum(std::max(0, DB::Other_->TurntableNum() - 1)); }

const Configurer& TurntableMng::Get() const { return *Global::pConfigurer; }

}  // namespace popcove
