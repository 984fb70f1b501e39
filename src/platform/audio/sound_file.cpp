/*
 * Finds a clip by trying its name with .wav, then with .ogg, so a clip that has both files counts
 * as an effect, not as music.
 */
#include "platform/audio/sound_file.h"

#include "engine/ports/port.h"
#include "engine/ports/resource_files.h"

namespace popcove::platform {

std::optional<SoundFile> SoundFile::Read(const std::string& clip) {
  if (auto effect = Port<ResourceFiles>().Read(clip + ".wav")) return SoundFile{std::move(*effect), false};
  if (auto music = Port<ResourceFiles>().Read(clip + ".ogg")) return SoundFile{std::move(*music), true};
  Log::MissingResource("sound", clip);
  return std::nullopt;
}

}  // namespace popcove::platform
