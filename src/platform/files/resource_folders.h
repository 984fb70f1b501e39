#pragma once

#include <filesystem>

#include "engine/ports/resource_files.h"

namespace popcove::platform {

// Resources read from folders on disk; the first folder that has a file wins.
class ResourceFolders final : public ResourceFiles {
 public:
  // Starts with the shipped resources, found beside the running binary.
  ResourceFolders();

  void Overlay(std::filesystem::path folder);

  std::optional<std::string> Read(std::string_view path) const override;
  std::vector<std::string> List(std::string_view folder) const override;

 private:
  std::vector<std::filesystem::path> folders_;
};

}  // namespace popcove::platform
