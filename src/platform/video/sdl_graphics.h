#pragma once

#include <future>
#include <unordered_map>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/ports/graphics.h"
#include "platform/video/sdl_handles.h"

namespace popcove::platform {

// Keeps textures in an SDL renderer and draws lists with it.
class SdlGraphics final : public Graphics {
 public:
  // Whether Prepare really decodes ahead. Without a window it must not: how long that takes would change the game.
  enum class Loading { InBackground, WhenDrawn };

  explicit SdlGraphics(Loading loading);

  std::optional<Vec2> Measure(std::string_view bytes) override;
  bool Prepare(const std::shared_ptr<Texture>& texture) override;
  void Release(const Texture& texture) override;

  // Starts on all the pictures that the list needs, side by side.
  void DecodeAhead(const DrawList& list);
  // Fills `area` with the list and the rest with black. The renderer is always the same one, and outlives this.
  void Draw(SDL_Renderer& renderer, const DrawList& list, const SDL_Rect& area);
  // For when the driver has lost its textures.
  void ReleaseAll() { entries_.clear(); }

 private:
  struct Entry {
    std::weak_ptr<Texture> source;
    std::future<SurfaceHandle> decoding;
    TextureHandle uploaded;
    bool mipmapped = false;
    bool failed = false;
  };

  Entry& EntryFor(const std::shared_ptr<Texture>& texture);
  SDL_Texture* Upload(SDL_Renderer& renderer, const std::shared_ptr<Texture>& texture);
  const int* IndicesFor(int quads);

  Loading loading_;
  std::unordered_map<const Texture*, Entry> entries_;
  std::vector<int> indices_;
};

// Whether a quad of the batch shows its part of a texture of that many texels at under `scale` of its size, along
// either side, as the quads of a rotated or squashed sprite may.
bool IsShownShrunk(const DrawList::Batch& batch, Vec2 texels, float scale);

}  // namespace popcove::platform
