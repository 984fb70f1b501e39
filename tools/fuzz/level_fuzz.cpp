// Feeds the level loader arbitrary text. Run it with scripts/fuzz; findings go into tests/gameplay/level_data_test.cpp.
#include <algorithm>
#include <cstdlib>

#include "engine/ports/port.h"
#include "gameplay/level/level_data.h"
#include "gameplay/level/palette.h"
#include "platform/files/resource_folders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace popcove;
  // Static, because the plugged pointer must outlast this call; the fuzzer calls the function many
  // times in one process.
  static platform::ResourceFolders resources;
  Plug<ResourceFiles>(&resources);
  LevelEditorBase::Load();

  std::string error;
  if (!LevelData::ProcessGameDataFromString({reinterpret_cast<const char*>(data), size}, error)) {
    // A rejected level must say why. Aborting is how a broken rule is reported to the fuzzer.
    if (error.empty()) std::abort();
    return 0;
  }
  auto isKnown = [](int cell) { return cell == 0 || LevelEditorBase::THIS->KindAt(cell); };
  // An accepted level must have one to six colours, cells that are empty or of a known kind, and
  // no negative limit.
  bool hasColors = !LevelData::colorsDict.empty() && LevelData::colorsDict.size() <= 6;
  if (!hasColors || !std::ranges::all_of(LevelData::map, isKnown) || LevelData::LimitAmount() < 0) std::abort();
  return 0;
}
