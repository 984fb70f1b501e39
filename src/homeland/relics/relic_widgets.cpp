/*
 * Small helpers that fill a progress bar with its caption and turn the ids of relics, pieces and
 * photos into pictures.
 */
#include "homeland/relics/relic_widgets.h"

#include <fmt/core.h>

#include "core/media/res_manager.h"
#include "engine/draw/label.h"
#include "engine/widgets/progress_bar.h"
#include "homeland/config/f_res_manager.h"

namespace popcove {

void ShowRelicProgress(ProgressBar& bar, Label& text, int done, int total) {
  // A total of zero gives an empty bar, not a division by zero; 3 of 6 gives 0.5.
  bar.Value(total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0);
  text.Text(fmt::format("{}/{}", done, total));
}

Sprite RelicIcon(int ancientId) { return ResManager::getResourceTexture(fmt::format("MapIcon/{}", ancientId)); }

Sprite RelicFindPicture(int id) { return FResManager::ins().getAncientPhoto(std::to_string(id)); }

}  // namespace popcove
