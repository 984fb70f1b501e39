/*
 * Turns a folder's drawings into packed pages and a JSON description of where each sprite lies.
 * Drawings are rasterised in parallel, packed by size, pasted onto pages and then described.
 * Rasters, sizes and placements all follow the order of the drawings, so an index means the same
 * sprite throughout and no step may reorder them.
 */
#include "art_packer/atlas.h"

#include <fmt/format.h>

#include "art_packer/image.h"
#include "art_packer/raster.h"

namespace popcove::art {
namespace {

std::string PageFile(const std::string& atlas, size_t page) { return fmt::format("Art/{}_{}.png", atlas, page); }

Path ComposePage(int page, const Layout& layout, const std::vector<Path>& rasters) {
  std::vector<size_t> members;
  // Names the page's content for the cache, as in "page a.png@0,4". Anything else that comes to
  // change the pixels has to go in here too, or an old page could be reused.
  std::string recipe = "page";
  for (size_t i = 0; i < rasters.size(); ++i) {
    const Placement& place = layout.placements[i];
    if (place.page != page) continue;
    members.push_back(i);
    recipe += fmt::format(" {}@{},{}", rasters[i].filename().string(), place.x, place.y);
  }
  return Cached(recipe, [&](const Path& png) {
    Image image(layout.pages[page].width, layout.pages[page].height);
    for (size_t i : members) {
      Image picture = Image::Load(rasters[i]);
      // Comes before the paste, which repeats the border pixels outwards and so carries the
      // filled-in colour along.
      picture.Bleed();
      image.Paste(picture, layout.placements[i].x, layout.placements[i].y, kPadding);
    }
    image.Save(png);
  });
}

std::string Describe(const std::string& atlas, const std::vector<Drawing>& drawings, const Layout& layout) {
  std::vector<std::string> pages, sprites;
  for (const Size& page : layout.pages) {
    // The list's length before the push is this page's number, so the first file ends in _0.
    pages.push_back(fmt::format(R"({{"file":{:?},"width":{},"height":{}}})", PageFile(atlas, pages.size()), page.width,
                                page.height));
  }
  for (const Drawing& drawing : drawings) {
    // Likewise the number of sprites written so far is the index of this drawing.
    const Placement& place = layout.placements[sprites.size()];
    const Size size = RasterSize(drawing);
    // The rect is in pixels of the raster, the size in the drawing's own units; the two differ
    // when a drawing is scaled.
    sprites.push_back(
        fmt::format(R"({:?}:{{"page":{},"rect":[{},{},{},{}],"size":[{},{}],"pivot":[{:g}],"border":[{}]}})",
                    drawing.name, place.page, place.x, place.y, size.width, size.height, drawing.width, drawing.height,
                    fmt::join(drawing.pivot, ","), fmt::join(drawing.border, ",")));
  }
  return fmt::format("{{\"pages\":[\n{}\n],\"sprites\":{{\n{}\n}}}}\n", fmt::join(pages, ",\n"),
                     fmt::join(sprites, ",\n"));
}

}  // namespace

void AddAtlasSources(SourceSet& sources, const Path& folder) {
  constexpr double kSide = 8;
  sources.Add({.name = folder.filename().string() + "/white",
               .file = folder,
               .svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1">)"
                      R"(<rect width="1" height="1" fill="#fff"/></svg>)",
               .width = kSide,
               .height = kSide,
               .scale = 1,
               .pivot = {0.5, 0.5}});
  sources.AddFolder(folder);
}

void WriteAtlas(const std::string& atlas, const std::vector<Drawing>& drawings, const Path& resourceFolder) {
  std::vector<Path> rasters(drawings.size());
  std::vector<Size> sizes(drawings.size());
  // Both lists have their full length beforehand and a job writes just its own slots, so no lock
  // is needed.
  InParallel(drawings.size(), [&](size_t i) {
    rasters[i] = Rasterise(drawings[i]);
    sizes[i] = RasterSize(drawings[i]);
  });

  const Layout layout = Pack(sizes);
  InParallel(layout.pages.size(), [&](size_t page) {
    WriteAtomically(resourceFolder / PageFile(atlas, page),
                    ReadFile(ComposePage(static_cast<int>(page), layout, rasters)));
  });
  // Clears pages left by a larger atlas: going from 5 pages to 3 removes _3 and _4, and stops at
  // _5, which does not exist.
  size_t stalePage = layout.pages.size();
  while (remove(resourceFolder / PageFile(atlas, stalePage))) ++stalePage;
  // Written last, once the pages it names are in place.
  WriteAtomically(resourceFolder / "Art" / (atlas + ".json"), Describe(atlas, drawings, layout));
}

}  // namespace popcove::art
