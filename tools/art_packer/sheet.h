// A labelled contact sheet, for judging drawings side by side.
#pragma once

#include "art_packer/source.h"

namespace popcove::art {

// `zoom` is in pixels per unit; large pictures are shrunk to fit. `background` is an SVG colour.
void WriteSheet(const std::vector<Drawing>& drawings, double zoom, const std::string& background, const Path& png);

}  // namespace popcove::art
