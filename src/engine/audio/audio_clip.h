#pragma once

#include <string>

namespace popcove {

// A sound by its path without the extension, such as "Sound/click". It is read when first played, and a missing one is
// an error then. Playing an empty clip does nothing.
class AudioClip {
 public:
  AudioClip() = default;
  explicit AudioClip(std::string path) : path_(std::move(path)) {}

  explicit operator bool() const { return !path_.empty(); }
  const std::string& Path() const { return path_; }
  bool operator==(const AudioClip&) const = default;

 private:
  std::string path_;
};

}  // namespace popcove
