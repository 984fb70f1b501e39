// The relic album's analytics events.
#pragma once

#include <string>

#include "engine/base/names.h"

namespace popcove {

struct AncientData;

// What the player does with a relic.
namespace LogRelic_Build {

enum class OperationType { Collect, bonusin, Speedup };
ENUM_NAMES(OperationType, Collect, bonusin, Speedup)

// What paid for it.
enum class RelicRes { No, Star, Gold, Pieces, Ad };
ENUM_NAMES(RelicRes, No, Star, Gold, Pieces, Ad)

void log(int ancientId, OperationType ope, RelicRes rr);

}  // namespace LogRelic_Build

// After the piece or photo has been added.
void ReportRelicFind(const AncientData& data, int id, bool isChip, bool isRepeat);
void ReportRelicPopup(int ancientId, const std::string& step, int pieces);
void ReportRelicMapOpened();

}  // namespace popcove
