/*
 * Searches a list of root folders for resources, the most recently overlaid folder first and the
 * shipped one last. Read gives the first file that can be read, while List merges the names from
 * all the folders.
 */
#include "platform/files/resource_folders.h"

#include <algorithm>
#include <fstream>
#include <set>

namespace popcove::platform {
namespace {

namespace fs = std::filesystem;

// Paths are put together from table rows and saved values, so they must not be able to leave the folders.
bool StaysInside(const fs::path& path) {
  // Whole path parts are compared, so "maps/../x" is refused, while a name such as "a..b" passes.
  return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

ResourceFolders::ResourceFolders() {
  std::error_code ignored;
  // A binary at /opt/game/bin/play gives the prefix /opt/game.
  fs::path prefix = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
  folders_.push_back(prefix / "share" / "popcove");
}

void ResourceFolders::Overlay(fs::path folder) { folders_.insert(folders_.begin(), std::move(folder)); }

std::optional<std::string> ResourceFolders::Read(std::string_view path) const {
  if (!StaysInside(path)) return std::nullopt;
  for (const fs::path& folder : folders_) {
    std::error_code missing;
    std::uintmax_t size = fs::file_size(folder / path, missing);
    if (missing) continue;
    std::string bytes(size, '\0');
    // A file that cannot be read in full is passed over for the next folder's.
    if (std::ifstream(folder / path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return bytes;
  }
  return std::nullopt;
}

std::vector<std::string> ResourceFolders::List(std::string_view folder) const {
  // A name found in several folders is listed once, and the set keeps the list sorted.
  std::set<std::string> paths;
  for (const fs::path& root : folders_) {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(root / folder, ignored)) {
      if (entry.is_regular_file(ignored)) paths.insert(fs::path(folder) / entry.path().filename());
    }
  }
  return {paths.begin(), paths.end()};
}

}  // namespace popcove::platform
