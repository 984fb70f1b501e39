#pragma once

#include <optional>
#include <string>

namespace popcove::platform {

// The undecoded contents of a clip.
struct SoundFile {
  // None, and an error, when the clip has no file.
  static std::optional<SoundFile> Read(const std::string& clip);

  std::string bytes;
  bool isMusic = false;
};

}  // namespace popcove::platform
