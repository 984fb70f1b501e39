#include "platform/video/sdl_fonts.h"

#include "engine/base/text.h"
#include "engine/ports/port.h"
#include "engine/ports/resource_files.h"

namespace popcove::platform {
namespace {

constexpr const char* kFiles[] = {"Fonts/display.otf", "Fonts/body.ttf", "Fonts/chinese.ttc"};

// SDL_ttf measures in whole pixels, so a large size keeps the fractions.
constexpr int kMeasuringSize = 1000;
// It also outlines in whole pixels; drawing larger and averaging down gives halves.
constexpr int kSupersampling = 2;

// Lays one rendering of a glyph over a bitmap of the same scale, `inset` pixels from its top left corner.
void Overlay(GlyphBitmap& bitmap, const SDL_Surface& surface, int inset) {
  for (int y = 0; y < std::min(surface.h, bitmap.height - inset); ++y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
    for (int x = 0; x < std::min(surface.w, bitmap.width - inset); ++x) {
      std::uint8_t& pixel = bitmap.coverage[(y + inset) * bitmap.width + x + inset];
      pixel = std::min(255, pixel + row[x]);
    }
  }
}

// Its palette runs from the background to the foreground, so the pixels are plain coverage.
SurfaceHandle Render(TTF_Font* font, char32_t character, int outline) {
  if (TTF_GetFontOutline(font) != outline) TTF_SetFontOutline(font, outline);
  return SurfaceHandle(TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
}

// Crops to the ink and undoes the supersampling.
GlyphBitmap Reduce(const GlyphBitmap& large) {
  int left = large.width, top = large.height, right = 0, bottom = 0;
  for (int y = 0; y < large.height; ++y) {
    for (int x = 0; x < large.width; ++x) {
      if (!large.coverage[y * large.width + x]) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  if (right == 0) return {};

  auto reduced = [](int extent) { return (extent + kSupersampling - 1) / kSupersampling; };
  GlyphBitmap small{reduced(right - left), reduced(bottom - top), (large.topLeft + Vec2{left, -top}) / kSupersampling};
  std::vector<int> sums(static_cast<std::size_t>(small.width) * small.height);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      sums[(y - top) / kSupersampling * small.width + (x - left) / kSupersampling] +=
          large.coverage[y * large.width + x];
    }
  }
  for (int sum : sums) small.coverage.push_back(sum / (kSupersampling * kSupersampling));
  return small;
}

}  // namespace

SdlFonts::SdlFonts() { TTF_Init(); }

SdlFonts::~SdlFonts() {
  faces_ = {};
  TTF_Quit();
}

SdlFonts::Face& SdlFonts::Open(FontFace which) {
  std::unique_ptr<Face>& face = faces_[static_cast<int>(which)];
  if (face) return *face;
  const char* path = kFiles[static_cast<int>(which)];
  face = std::make_unique<Face>(Face{Port<ResourceFiles>().Read(path).value_or("")});
  for (FontHandle* font : {&face->measuring, &face->drawing}) {
    SDL_RWops* source = SDL_RWFromConstMem(face->file.data(), static_cast<int>(face->file.size()));
    font->reset(source ? TTF_OpenFontRW(source, SDL_TRUE, kMeasuringSize) : nullptr);
    if (*font) {
      TTF_SetFontHinting(font->get(), TTF_HINTING_NONE);
    } else {
      Log::MissingResource("font", path);
    }
  }
  return *face;
}

std::optional<float> SdlFonts::Advance(FontFace which, char32_t character) {
  Face& face = Open(which);
  auto [entry, isNew] = face.advances.try_emplace(character);
  TTF_Font* font = face.measuring.get();
  int advance = 0;
  if (isNew && font && TTF_GlyphIsProvided32(font, character) &&
      TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

// These fonts keep their kerning where only the shaper reads it, so it is found by measuring the pair. Digits are left
// alone, or a running counter would jitter.
float SdlFonts::Kerning(FontFace which, char32_t left, char32_t right) {
  auto isKerned = [](char32_t character) { return character > U' ' && (character < U'0' || character > U'9'); };
  Face& face = Open(which);
  if (which == FontFace::Chinese || !face.measuring || !isKerned(left) || !isKerned(right)) return 0;

  auto [entry, isNew] = face.kernings.try_emplace(std::uint64_t{left} << 32 | right);
  if (isNew) {
    // The blanks hide overhangs, and the non-joiner keeps the pair from becoming a ligature.
    auto width = [&face](const std::u32string& text) {
      int pixels = 0;
      TTF_SizeUTF8(face.measuring.get(), EncodeUtf8(U" " + text + U" ").c_str(), &pixels, nullptr);
      return static_cast<float>(pixels) / kMeasuringSize;
    };
    entry->second = width({left, U'\u200c', right}) - width({left}) - width({right}) + width({});
  }
  return entry->second;
}

GlyphBitmap SdlFonts::Rasterise(FontFace which, char32_t character, int size, float outline) {
  TTF_Font* font = Open(which).drawing.get();
  if (!font || TTF_SetFontSize(font, size * kSupersampling) != 0) return {};
  SurfaceHandle face = Render(font, character, 0);
  int minX = 0, maxY = 0;
  if (!face || TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr) != 0) return {};

  // A rendering starts at the pen and the ascent, unless the glyph reaches beyond them.
  int grown = static_cast<int>(std::lround(outline * kSupersampling));
  GlyphBitmap bitmap{face->w + 2 * grown,
                     face->h + 2 * grown,
                     {std::min(minX, 0) - grown, std::max(maxY, TTF_FontAscent(font)) + grown}};
  bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  Overlay(bitmap, *face, grown);
  if (grown > 0) {
    if (SurfaceHandle ring = Render(font, character, grown)) Overlay(bitmap, *ring, 0);
  }
  return Reduce(bitmap);
}

}  // namespace popcove::platform
