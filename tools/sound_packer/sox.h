// The work handed to sox. It is started directly, never through a shell; a failure throws.
#pragma once

#include <string>

#include "audio.h"

namespace popcove::sound {

// The same length as `dry`: leave room for the tail.
Audio Reverberate(const Audio& dry, double reverberance);

// In the format that the path's extension names.
void Encode(const Audio& audio, const std::string& path);
Audio Decode(const std::string& path, int channels);

}  // namespace popcove::sound
