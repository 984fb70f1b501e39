/*
 * Finds sprites by path in one shared table, filled from the JSON indexes under "Art". Sprites
 * looked up by the same path share one Data, so they compare equal by pointer. FromBytes works
 * outside the table and makes new data and a new texture at each call, so two sprites from the
 * same bytes differ.
 */
#include "engine/draw/sprite.h"

#include <map>

#include "engine/base/immortal.h"
#include "engine/base/record.h"
#include "engine/draw/canvas.h"
#include "engine/draw/texture.h"
#include "engine/ports/graphics.h"
#include "engine/ports/port.h"
#include "engine/ports/resource_files.h"

namespace popcove {
namespace {

// Every sprite of every atlas, read from the indexes that the art packer writes.
class Atlases {
 public:
  Atlases() {
    for (const std::string& file : Port<ResourceFiles>().List("Art")) {
      if (file.ends_with(".json")) Read(file);
    }
  }

  std::map<std::string, std::shared_ptr<const Sprite::Data>, std::less<>> sprites;

 private:
  struct Page {
    std::string file;
    int width = 0;
    int height = 0;
    JSON_FIELDS(file, width, height)
  };
  // The rect is left, top, width and height in texels of the page; the size is in units.
  struct Entry {
    int page = 0;
    std::vector<int> rect;
    std::vector<float> size, pivot, border;
    JSON_FIELDS(page, rect, size, pivot, border)
  };
  struct Index {
    std::vector<Page> pages;
    OrderedMap<std::string, Entry> sprites;
    JSON_FIELDS(pages, sprites)
  };

  // An index that does not parse is logged and adds nothing, while the other files are still read.
  void Read(const std::string& file) {
    std::string error;
    std::optional<Index> index = ParseJson<Index>(Port<ResourceFiles>().Read(file).value_or(""), &error);
    if (!index) return Log::Error("{}: {}", file, error);

    std::vector<std::shared_ptr<Texture>> pages;
    for (const Page& page : index->pages)
      pages.push_back(std::make_shared<Texture>(Texture{page.width, page.height, page.file}));
    for (auto& [path, entry] : index->sprites) {
      // The page and the parts of rect and size are used as they are below, so they must be
      // checked first. Pivot and border are padded instead.
      if (entry.page < 0 || entry.page >= std::ssize(pages) || entry.rect.size() != 4 || entry.size.size() != 2) {
        Log::Error("{}: the sprite {} is damaged", file, path);
        continue;
      }
      // Fills in only what is absent: no pivot becomes (0.5, 0.5), and a lone 0.2 becomes (0.2,
      // 0.5).
      entry.pivot.resize(2, 0.5f);
      entry.border.resize(4);
      const auto& [page, rect, size, pivot, border] = entry;
      // The texture is shared, so one sprite this large turns mipmaps off for every sprite on its
      // page.
      if (size[0] >= Canvas::kReferenceSize.x && size[1] >= Canvas::kReferenceSize.y) pages[page]->mipmapped = false;
      // A path that occurs again replaces the entry read before it.
      sprites[path] = std::make_shared<Sprite::Data>(
          Sprite::Data{path, pages[page], pages[page]->Uv(rect[0], rect[1], rect[2], rect[3]), Vec2{size[0], size[1]},
                       Vec2{pivot[0], pivot[1]}, Borders{border[0], border[1], border[2], border[3]}});
    }
  }
};

}  // namespace

Sprite::Sprite(std::string_view path) : Sprite(Find(path)) {
  if (!data_ && !path.empty()) Log::MissingResource("sprite", path);
}

Sprite Sprite::Find(std::string_view path) {
  const auto& sprites = Immortal<Atlases>().sprites;
  auto found = sprites.find(path);
  return found == sprites.end() ? Sprite() : Sprite(found->second);
}

Sprite Sprite::FromBytes(std::string bytes) {
  std::optional<Vec2> size = Port<Graphics>().Measure(bytes);
  if (!size) return {};
  auto texture = std::make_shared<Texture>(Texture{static_cast<int>(size->x), static_cast<int>(size->y)});
  texture->bytes = std::move(bytes);
  return Sprite(std::make_shared<Data>(Data{"", texture, texture->Uv(0, 0, texture->width, texture->height), *size}));
}

// Taken from the interface's atlas, so that plain shapes join its batches.
const Sprite& Sprite::White() {
  static const Sprite white("ui/white");
  return white;
}

std::vector<std::string> Sprite::Paths(std::string_view prefix) {
  std::vector<std::string> paths;
  for (const auto& [path, data] : Immortal<Atlases>().sprites) {
    if (path.starts_with(prefix)) paths.push_back(path);
  }
  return paths;
}

// Stands in for the data of an empty sprite, so the getters work without a check: zero size,
// centred pivot, null page.
const Sprite::Data& Sprite::Nothing() { return Immortal<Data>(); }

}  // namespace popcove
