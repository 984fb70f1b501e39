#pragma once

#include "engine/scene/template.h"

namespace popcove {

struct cf_shopData;

// Lists what a product's reward box holds, one copy of `cell` (with children "icon" and "count") for each item.
void ShowBundleContents(const cf_shopData* row, Object& content, const Template& cell);

}  // namespace popcove
