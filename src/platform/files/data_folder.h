#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace popcove::platform {

// The folder of the player's files, held by one running game at a time. The hold ends with the process, however that
// ends.
class DataFolder {
 public:
  // $XDG_DATA_HOME/popcove.
  static std::filesystem::path DefaultPath();
  // Creates it if need be. When another game holds it, fails the application with a message and answers none.
  static std::optional<DataFolder> Claim(const std::filesystem::path& path);

  DataFolder(DataFolder&& other) noexcept;
  ~DataFolder();

  const std::filesystem::path& Path() const { return path_; }
  std::optional<std::string> Read(std::string_view name) const;
  // The file appears whole or not at all.
  bool Write(std::string_view name, std::string_view text) const;

 private:
  explicit DataFolder(std::filesystem::path path);

  std::filesystem::path path_;
  int descriptor_;
};

std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace popcove::platform
