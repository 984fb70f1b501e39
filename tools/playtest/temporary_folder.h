#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/log.h"

namespace popcove::playtest {

// An empty folder that goes, with all that is in it, when this does.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    if (!mkdtemp(path_.data())) Log::Fatal("cannot make the folder " + path_);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::string& Path() const { return path_; }

 private:
  std::string path_ = std::filesystem::temp_directory_path() / "popcove-XXXXXX";
};

}  // namespace popcove::playtest
