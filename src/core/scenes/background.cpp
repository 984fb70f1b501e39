/*
 * When enabled, picks the background picture for the open level and hands its key to the
 * AsyncLoadImage on the same object.
 */
#include "core/scenes/background.h"

#include "core/media/async_load_image.h"
#include "data/records/db.h"

namespace popcove {

std::string Background::KeyForLevel(int level) const {
  // Level 10 gives index 0 and level 11 index 1; level 239 is past the list, so 239 / 20 % 10
  // gives index 1 again.
  auto index = level <= preLevel.back() ? std::ranges::lower_bound(preLevel, level) - preLevel.begin()
                                        : level / everyLevels % pictureCount;
  return "backgrounds/background_0" + std::to_string(index + 1);
}

void Background::OnEnable() { Self().GetOrAdd<AsyncLoadImage>().Load(KeyForLevel(DB::Other_->OpenLevel())); }

}  // namespace popcove
