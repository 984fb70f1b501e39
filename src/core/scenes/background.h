#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"

namespace popcove {

// Has the AsyncLoadImage on its object show the scenery that belongs to the open level.
class Background final : public Component {
 public:
  // The last level of each picture. Beyond them the pictures take turns.
  static constexpr std::array<int, 10> preLevel{10, 25, 42, 78, 114, 130, 150, 170, 190, 238};

  std::string KeyForLevel(int level) const;

  int everyLevels = 20;
  int pictureCount = 10;

 private:
  void OnEnable() override;
};

}  // namespace popcove
