// Rasterises drawings with rsvg-convert, through a cache that all build folders and checkouts share.
#pragma once

#include "art_packer/packing.h"
#include "art_packer/source.h"

namespace popcove::art {

// The cached PNG that `recipe` describes completely; `make` writes it if it is not there yet.
Path Cached(std::string_view recipe, const std::function<void(const Path&)>& make);
// Removes what no build has used for a month.
void PruneCache();

// The drawing's size at its scale, reduced if it would not fit on a page.
Size RasterSize(const Drawing& drawing);
// The drawing's PNG in the cache.
Path Rasterise(const Drawing& drawing);
// Pictures that `svg` links to are looked for in the cache.
void RenderSvg(std::string_view svg, Size size, const Path& png);

}  // namespace popcove::art
