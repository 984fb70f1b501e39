// Builds what the engine loads: Art/<atlas>.json and its pages, Art/<atlas>_<n>.png.
#pragma once

#include "art_packer/source.h"

namespace popcove::art {

// The sprites of an atlas folder, led by "<atlas>/white", which lets plain fills share a batch with the rest.
void AddAtlasSources(SourceSet& sources, const Path& folder);

void WriteAtlas(const std::string& atlas, const std::vector<Drawing>& drawings, const Path& resourceFolder);

}  // namespace popcove::art
