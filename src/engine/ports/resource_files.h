#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace popcove {

// The read-only files shipped with the game, named by paths such as "Json/Configurer.json".
class ResourceFiles {
 public:
  virtual ~ResourceFiles() = default;

  virtual std::optional<std::string> Read(std::string_view path) const = 0;
  // The paths of the files directly inside a folder, sorted.
  virtual std::vector<std::string> List(std::string_view folder) const = 0;
};

}  // namespace popcove
