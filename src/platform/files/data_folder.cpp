/*
 * Finds, locks, reads and writes the folder of the player's files. Claim opens the folder and
 * locks it through that descriptor, which the DataFolder object owns and closes, so the object has
 * to live for as long as the hold is wanted.
 */
#include "platform/files/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/app/app.h"

namespace popcove::platform {

namespace fs = std::filesystem;

fs::path DataFolder::DefaultPath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "popcove";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/popcove";
}

std::optional<DataFolder> DataFolder::Claim(const fs::path& path) {
  // A folder that cannot be made is no reason not to play: the first save reports it.
  std::error_code ignored;
  fs::create_directories(path, ignored);

  // Locking the folder itself needs no writing, so it works on a full or read-only disk.
  DataFolder folder(path);
  // Only a lock held elsewhere refuses the folder; other failures, such as a folder that could not
  // be opened, let the game go on without a lock.
  if (flock(folder.descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    App::Fail("Popcove is already running with the data folder " + path.string() + ". Close that game first.");
    return std::nullopt;
  }
  return folder;
}

// Closed on exec, since a program started from the game would otherwise inherit the descriptor and
// could keep the lock after the game has ended.
DataFolder::DataFolder(fs::path path)
    : path_(std::move(path)), descriptor_(open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

DataFolder::DataFolder(DataFolder&& other) noexcept
    : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)) {}

DataFolder::~DataFolder() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::optional<std::string> DataFolder::Read(std::string_view name) const { return ReadFile(path_ / name); }

bool DataFolder::Write(std::string_view name, std::string_view text) const {
  fs::path draft = (path_ / name).concat(".new");
  std::ofstream stream(draft, std::ios::binary);
  stream << text;
  // Closing flushes the text, so a full disk shows in the check below, before the old file is
  // replaced.
  stream.close();
  if (!stream) return false;
  std::error_code error;
  fs::rename(draft, path_ / name, error);
  return !error;
}

std::optional<std::string> ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

}  // namespace popcove::platform
