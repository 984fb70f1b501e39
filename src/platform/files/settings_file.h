#pragma once

#include "engine/ports/settings.h"
#include "platform/files/data_folder.h"

namespace popcove::platform {

// Reads "settings.json", an object with any of "adsKey", "syncAddress" and "webHost". The file may be absent; a
// malformed one is an error and sets nothing.
Settings ReadSettings(const DataFolder& folder);

}  // namespace popcove::platform
