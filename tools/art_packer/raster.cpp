/*
 * Turns SVG text into PNG files by running rsvg-convert, and keeps the results in a folder shared
 * between builds. Rasterise makes a recipe of the pixel size and the SVG text, and Cached turns it
 * into a file name, so a changed drawing simply gets another file. A file's modification time
 * records its last use: Cached renews it on every hit, and PruneCache removes files by it.
 */
#include "art_packer/raster.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace popcove::art {
namespace {

// Raise this when the same recipe would give different pixels.
constexpr int kCacheVersion = 1;
constexpr std::chrono::days kCacheLifetime{30};

using FileClock = std::filesystem::file_time_type::clock;

// Takes the first variable that is set and leads to a writable folder, else a folder below the
// working directory. With only HOME=/home/me set, that is /home/me/.cache/popcove-build/art. The
// choice is made once per process, so files written early are found later.
Path CacheFolder() {
  static const Path folder = [] {
    constexpr std::pair<const char*, const char*> kChoices[] = {
        {"POPCOVE_ASSET_CACHE", "art"}, {"XDG_CACHE_HOME", "popcove-build/art"}, {"HOME", ".cache/popcove-build/art"}};
    for (const auto& [variable, below] : kChoices) {
      const char* base = std::getenv(variable);
      if (!base || !*base) continue;
      Path choice = std::filesystem::absolute(Path(base) / below);
      std::error_code ignored;
      create_directories(choice, ignored);
      // Creating a folder that already exists succeeds even if it is read-only, hence the separate
      // test.
      if (access(choice.c_str(), W_OK) == 0) return choice;
    }
    std::filesystem::create_directories("asset-cache");
    return std::filesystem::absolute("asset-cache");
  }();
  return folder;
}

uint64_t Fnv1a(std::string_view text) {
  uint64_t hash = 0xcbf29ce484222325;
  // The bytes must be unsigned: a negative char would be sign-extended and flip the upper bits of
  // the hash.
  for (unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
  return hash;
}

// Takes the words by value because posix_spawnp wants mutable strings, ended by a null pointer. A
// status of 0 means a normal exit with code 0; a failing exit code or death by a signal gives
// another value.
bool Run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  int status = 0;
  return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
         waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

Path Cached(std::string_view recipe, const std::function<void(const Path&)>& make) {
  // The recipe's length joins the hash in the name, so two recipes must agree in both to share a
  // file.
  Path file = CacheFolder() / fmt::format("{}-{:016x}-{:x}.png", kCacheVersion, Fnv1a(recipe), recipe.size());
  std::error_code missing;
  // One call does two jobs: it marks the file as used now and, by failing, tells that it is not
  // there.
  last_write_time(file, FileClock::now(), missing);
  if (missing) WriteAtomically(file, make);
  return file;
}

void PruneCache() {
  for (const auto& entry : std::filesystem::directory_iterator(CacheFolder())) {
    // Other builds share this folder, so an entry may vanish during the walk. That is no error
    // here.
    std::error_code gone;
    const auto lastUse = entry.last_write_time(gone);
    if (!gone && FileClock::now() - lastUse > kCacheLifetime) remove(entry.path(), gone);
  }
}

Size RasterSize(const Drawing& drawing) {
  // A drawing of 1000x500 units at scale 3 would be 3000 pixels wide; the scale drops to 2.044 and
  // the result is 2044x1022. A very thin side is still at least 1 pixel.
  const double scale = std::min(drawing.scale, kMaxPictureSide / std::max(drawing.width, drawing.height));
  const auto pixels = [&](double units) { return std::max(1, static_cast<int>(std::lround(units * scale))); };
  return {pixels(drawing.width), pixels(drawing.height)};
}

void RenderSvg(std::string_view svg, Size size, const Path& png) {
  // The input lies in the cache folder because rsvg-convert resolves relative links from the place
  // of its input. WriteSheet links to its rasters by bare file name and depends on this.
  const Path input = TemporaryBeside(CacheFolder() / "input");
  WriteAtomically(input, svg);
  const bool drawn = Run({"rsvg-convert", "--width", std::to_string(size.width), "--height",
                          std::to_string(size.height), "--output", absolute(png), input});
  remove(input);
  if (!drawn) throw std::runtime_error("rsvg-convert failed or is not installed");
}

Path Rasterise(const Drawing& drawing) try {
  const Size size = RasterSize(drawing);
  // The size belongs in the recipe because the same SVG text can be wanted at several scales.
  return Cached(fmt::format("{}x{} {}", size.width, size.height, drawing.svg),
                [&](const Path& png) { RenderSvg(drawing.svg, size, png); });
} catch (const std::runtime_error& error) {
  throw std::runtime_error(fmt::format("{}: \"{}\": {}", drawing.file.string(), drawing.name, error.what()));
}

}  // namespace popcove::art
