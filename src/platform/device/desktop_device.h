#pragma once

#include "engine/ports/device.h"
#include "platform/files/data_folder.h"

namespace popcove::platform {

std::string AppVersion();

// This machine. Its id is drawn at the first launch and kept in the data folder, so it tells nothing about the
// hardware.
Device DescribeDevice(const DataFolder& folder);

}  // namespace popcove::platform
