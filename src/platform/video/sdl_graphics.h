#pragma once

#include <future>
#include <unordered_map>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/ports/graphics.h"
#include "platform/video/sdl_handles.h"

namespace popcove::platform {

// What the last list cost to draw. Pixels are counted by the quads' bounding boxes within the area.
struct DrawCounts {
  int drawCalls = 0;
  int quads = 0;
  double blendedPixels = 0;  // read back and mixed with what lies beneath
  double opaquePixels = 0;   // written over what lies beneath
  double filledPixels = 0;   // the background colour, where nothing opaque covers it
  double areaPixels = 0;
  bool backdropKept = false;  // the picture behind everything was copied from the last frame's
};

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
  void ReleaseAll() {
    entries_.clear();
    backdrop_ = {};
  }
  // For when the driver has lost what was drawn into textures.
  void ForgetBackdrop() { backdrop_ = {}; }
  const DrawCounts& LastDraw() const { return counts_; }

 private:
  struct Decoded {
    SurfaceHandle surface;
    bool opaque = false;
  };
  struct Entry {
    std::weak_ptr<Texture> source;
    std::future<Decoded> decoding;
    TextureHandle uploaded;
    bool opaque = false;  // not a texel of it lets anything through
    bool mipmapped = false;
    bool failed = false;
  };

  // The opaque picture last drawn behind everything over the whole area, and a copy of it once it has stood still.
  struct Backdrop {
    std::weak_ptr<Texture> source;
    std::vector<DrawList::Point> points;
    int width = 0;
    int height = 0;
    TextureHandle copy;
    bool copied = false;
  };

  using WholePicture = std::shared_future<std::shared_ptr<SDL_Surface>>;

  std::future<Decoded> StartDecoding(const Texture& texture, std::launch policy);
  std::shared_ptr<const WholePicture> WholeOf(const std::string& file, std::launch policy);
  Entry& EntryFor(const std::shared_ptr<Texture>& texture);
  // With a mipmap once `mipmapped` asks for one: room for it from the start if it is asked for then, and kept up to
  // date as the texture's rows change.
  SDL_Texture* Upload(SDL_Renderer& renderer, const std::shared_ptr<Texture>& texture, bool mipmapped = false);
  bool HidesWhatIsBeneath(const DrawList::Batch& batch) const;
  // Without blending where the batch hides what is beneath it.
  void DrawBatch(SDL_Renderer& renderer, const DrawList::Batch& batch, bool opaque);
  bool DrawBackdrop(SDL_Renderer& renderer, const DrawList::Batch& batch, const SDL_Rect& area);
  const int* IndicesFor(int quads);

  Loading loading_;
  std::unordered_map<const Texture*, Entry> entries_;
  std::unordered_map<std::string, std::weak_ptr<const WholePicture>> wholes_;
  std::vector<int> indices_;
  DrawCounts counts_;
  Backdrop backdrop_;
};

// Whether every pixel of the picture is fully opaque.
bool IsOpaque(const SDL_Surface& picture);
// Whether every corner of the batch is drawn at full alpha.
bool IsSolid(const DrawList::Batch& batch);
// Whether one of the batch's quads is an upright rectangle over the whole of a surface of that many pixels.
bool CoversAll(const DrawList::Batch& batch, Vec2 pixels);
// The area of the quads' bounding boxes within a surface of that many pixels.
double PixelsWithin(const DrawList::Batch& batch, Vec2 pixels);

// Whether a quad of the batch shows its part of a texture of that many texels at under `scale` of its size, along
// either side, as the quads of a rotated or squashed sprite may.
bool IsShownShrunk(const DrawList::Batch& batch, Vec2 texels, float scale);

}  // namespace popcove::platform
