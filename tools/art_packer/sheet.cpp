/*
 * Draws the contact sheet as one more SVG, which links to the cached PNG of each drawing. The
 * drawings are first rescaled and rasterised in parallel, then laid out from left to right in
 * rows, each centred above its name. RenderSvg turns the result into the final PNG.
 */
#include "art_packer/sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "art_packer/raster.h"

namespace popcove::art {
namespace {

constexpr int kSheetWidth = 1600;
constexpr double kLargestSide = 760;
constexpr int kGap = 12;
constexpr int kLabelHeight = 16;
constexpr int kLetterWidth = 7;

}  // namespace

void WriteSheet(const std::vector<Drawing>& drawings, double zoom, const std::string& background, const Path& png) {
  std::vector<Drawing> shown = drawings;
  // The zoom replaces the drawing's own scale. At zoom 2, a 500x200 drawing would be 1000 pixels
  // wide, so it gets 760 / 500 = 1.52 and becomes 760x304.
  for (Drawing& drawing : shown) drawing.scale = std::min(zoom, kLargestSide / std::max(drawing.width, drawing.height));
  std::vector<Path> rasters(shown.size());
  // Each task writes only its own element of a vector sized beforehand, so no lock is needed.
  InParallel(shown.size(), [&](size_t i) { rasters[i] = Rasterise(shown[i]); });

  std::string cells;
  int x = kGap, y = kGap, rowHeight = 0;
  for (size_t i = 0; i < shown.size(); ++i) {
    const Size size = RasterSize(shown[i]);
    // The label's width is an estimate: a name of 20 letters reserves 140 pixels, even below a
    // 64-pixel icon.
    const int cellWidth = std::max(size.width, static_cast<int>(shown[i].name.size()) * kLetterWidth);
    if (x + cellWidth > kSheetWidth) {
      x = kGap;
      // Moves down by the finished row and resets its height. Before anything is placed the height
      // is 0, so an overlong first cell leaves no empty row.
      y += std::exchange(rowHeight, 0);
    }
    cells += fmt::format(R"(<image href="{}" x="{}" y="{}" width="{}" height="{}"/><text x="{}" y="{}">{}</text>)",
                         rasters[i].filename().string(), x + (cellWidth - size.width) / 2, y, size.width, size.height,
                         x + cellWidth / 2, y + size.height + kLabelHeight, shown[i].name);
    x += cellWidth + kGap;
    rowHeight = std::max(rowHeight, size.height + kLabelHeight + kGap);
  }

  // The last row has not been added to y yet.
  const Size size{kSheetWidth, y + rowHeight};
  RenderSvg(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)"
                        R"(<rect width="100%" height="100%" fill="{}"/>)"
                        R"(<g font-family="sans-serif" font-size="12" text-anchor="middle">{}</g></svg>)",
                        size.width, size.height, background, cells),
            size, png);
}

}  // namespace popcove::art
