#pragma once

#include <SDL_ttf.h>

#include <array>
#include <string>
#include <unordered_map>

#include "engine/ports/fonts.h"
#include "platform/video/sdl_handles.h"

namespace popcove::platform {

// The fonts of the resource folder, each opened when it is first needed. Needs no video driver.
class SdlFonts final : public Fonts {
 public:
  SdlFonts();
  ~SdlFonts() override;

  std::optional<float> Advance(FontFace face, char32_t character) override;
  float Kerning(FontFace face, char32_t left, char32_t right) override;
  GlyphBitmap Rasterise(FontFace face, char32_t character, int size, float outline) override;

 private:
  using FontHandle = std::unique_ptr<TTF_Font, FreeWith<TTF_CloseFont>>;

  struct Face {
    std::string file;  // read from for as long as the fonts are open
    FontHandle measuring;
    FontHandle drawing;
    std::unordered_map<char32_t, std::optional<float>> advances;
    std::unordered_map<std::uint64_t, float> kernings;
  };

  Face& Open(FontFace face);

  std::array<std::unique_ptr<Face>, 3> faces_;
};

}  // namespace popcove::platform
