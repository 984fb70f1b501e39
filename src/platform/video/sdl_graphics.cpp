#include "platform/video/sdl_graphics.h"

#include <SDL_image.h>
#include <SDL_opengl.h>
#include <malloc.h>

#include <algorithm>
#include <cstring>

#include "engine/draw/draw_list.h"
#include "engine/draw/texture.h"
#include "engine/ports/port.h"
#include "engine/ports/resource_files.h"

namespace popcove::platform {
namespace {

constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};
constexpr int kIndicesPerQuad = std::size(kQuadIndices);
// What the atlas pages decode to, so that they need no second copy.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ABGR8888;
// A picture gets its mipmap only once it is shown at under this share of its size: below it the mipmap comes into
// use, and above it the mipmap would only take a quarter more memory.
constexpr float kShrunkScale = 0.5f;
// Decoded pictures are buffers of megabytes that live a frame or two. Above this size each is mapped on its own, so
// that its memory goes back to the system when it is freed.
constexpr int kLargestPooledBlock = 1 << 20;

// Only the two formats we need: bytes from the network should not reach every decoder SDL has.
SurfaceHandle Decode(std::string_view bytes) {
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) return nullptr;
  SurfaceHandle picture(IMG_isPNG(source)   ? IMG_LoadPNG_RW(source)
                        : IMG_isJPG(source) ? IMG_LoadJPG_RW(source)
                                            : nullptr);
  SDL_RWclose(source);
  if (!picture || picture->format->format == kPixelFormat) return picture;
  return SurfaceHandle(SDL_ConvertSurfaceFormat(picture.get(), kPixelFormat, 0));
}

void TakeColorOut(SDL_Surface& surface) {
  for (std::uint32_t& pixel :
       std::span(static_cast<std::uint32_t*>(surface.pixels), static_cast<std::size_t>(surface.w) * surface.h)) {
    std::uint32_t luma = (77 * (pixel & 255) + 150 * (pixel >> 8 & 255) + 29 * (pixel >> 16 & 255)) >> 8;
    pixel = (pixel & 0xff000000) | luma * 0x010101;
  }
}

// The pixels of the part as they are, alpha and all. Only reads the picture, so parts are cut side by side.
SurfaceHandle Cut(const SDL_Surface& picture, const SDL_Rect& part) {
  SDL_Rect inside{};
  const SDL_Rect whole{0, 0, picture.w, picture.h};
  if (picture.format->format != kPixelFormat || !SDL_IntersectRect(&part, &whole, &inside) || inside.w != part.w ||
      inside.h != part.h)
    return nullptr;
  SurfaceHandle cut(SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, kPixelFormat));
  if (!cut) return nullptr;
  for (int row = 0; row < part.h; ++row) {
    std::memcpy(static_cast<std::uint8_t*>(cut->pixels) + static_cast<std::ptrdiff_t>(row) * cut->pitch,
                static_cast<const std::uint8_t*>(picture.pixels) +
                    static_cast<std::ptrdiff_t>(part.y + row) * picture.pitch + std::ptrdiff_t{part.x} * 4,
                static_cast<std::size_t>(part.w) * 4);
  }
  return cut;
}

TextureHandle CreateTexture(SDL_Renderer& renderer, int width, int height) {
  TextureHandle texture(SDL_CreateTexture(&renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, width, height));
  if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

template <class Function>
Function* FindGl(const char* name) {
  return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

bool IsGl(SDL_Renderer& renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(&renderer, &info) == 0 && std::string_view(info.name) == "opengl";
}

// SDL makes no mipmaps, and without one a picture shown at under half its size is jagged. One level is all that the
// atlases' padding allows; the bias keeps it out of use until it is needed.
void AddMipmap(SDL_Renderer& renderer, SDL_Texture& texture) {
  constexpr float kBias = -0.7f;
  if (!IsGl(renderer)) return;
  auto* setParameter = FindGl<decltype(glTexParameterf)>("glTexParameterf");
  auto* generate = FindGl<void(GLenum)>("glGenerateMipmap");
  if (!setParameter || !generate || !SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object")) return;
  if (SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) return;
  setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1);
  generate(GL_TEXTURE_2D);
  setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kBias);
  setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  SDL_GL_UnbindTexture(&texture);
}

// Answers the rows it took, none if none had changed.
SDL_Rect UploadChangedRows(Texture& source, SDL_Texture& target) {
  SDL_Rect rows{0, source.firstChangedRow, source.width, source.endChangedRow - source.firstChangedRow};
  if (rows.h == 0) return rows;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(rows.w) * rows.h);
  const std::uint8_t* coverage = &source.coverage[static_cast<std::size_t>(rows.y) * rows.w];
  for (std::uint32_t& pixel : pixels) pixel = std::uint32_t{*coverage++} << 24 | 0xffffff;
  SDL_UpdateTexture(&target, &rows, pixels.data(), static_cast<int>(rows.w * sizeof(std::uint32_t)));
  source.firstChangedRow = source.endChangedRow;
  return rows;
}

// Glyphs join their page a few rows at a time, after its mipmap is made, and text shown small reads only the mipmap.
// Remaking just the mipmap's rows that the changed rows halve into costs a fraction of remaking the whole page's.
// Those rows of the page that have never been taken are undefined on the card, and what the driver's mipmap makes of
// them would bleed into the glyphs beside them; so the mipmap's rows are made here from the coverage, with a row more
// on either side for the filter. False where that cannot be done, and the whole mipmap must be made again.
bool UpdateMipmapRows(const Texture& source, SDL_Texture& target, const SDL_Rect& rows) {
  if (source.width % 2 != 0 || source.height % 2 != 0 || !SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object"))
    return false;
  auto* store = FindGl<decltype(glPixelStorei)>("glPixelStorei");
  auto* update = FindGl<decltype(glTexSubImage2D)>("glTexSubImage2D");
  if (!store || !update) return false;
  const int width = source.width / 2;
  const int top = std::max(0, rows.y / 2 - 1);
  const int height = std::min(source.height / 2, (rows.y + rows.h + 1) / 2 + 1) - top;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  std::uint32_t* pixel = pixels.data();
  for (int row = top; row < top + height; ++row) {
    const std::uint8_t* upper = &source.coverage[static_cast<std::size_t>(row) * 2 * source.width];
    const std::uint8_t* lower = upper + source.width;
    for (int column = 0; column < source.width; column += 2) {
      int sum = upper[column] + upper[column + 1] + lower[column] + lower[column + 1];
      *pixel++ = static_cast<std::uint32_t>((sum + 2) / 4) << 24 | 0xffffff;
    }
  }
  if (SDL_GL_BindTexture(&target, nullptr, nullptr) != 0) return false;
  store(GL_UNPACK_ROW_LENGTH, 0);
  update(GL_TEXTURE_2D, 1, 0, top, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  SDL_GL_UnbindTexture(&target);
  return true;
}

// The margins beside the area are black, and the area takes its background unless that is black too.
void Clear(SDL_Renderer& renderer, const SDL_Rect& area, Color background) {
  SDL_RenderSetViewport(&renderer, nullptr);
  SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 255);
  SDL_RenderClear(&renderer);
  SDL_RenderSetViewport(&renderer, &area);
  if (background == kBlack) return;
  auto byte = [](float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel) * 255)); };
  SDL_SetRenderDrawColor(&renderer, byte(background.r), byte(background.g), byte(background.b), 255);
  SDL_RenderFillRect(&renderer, nullptr);
}

// Of the quad whose first corner is `corner`.
Rect BoundsOf(const DrawList::Batch& batch, std::size_t corner) {
  Rect bounds{batch.points[corner].position, batch.points[corner].position};
  for (std::size_t i = corner + 1; i < corner + 4; ++i)
    bounds = bounds.Union({batch.points[i].position, batch.points[i].position});
  return bounds;
}

}  // namespace

bool IsOpaque(const SDL_Surface& picture) {
  if (picture.format->format != kPixelFormat) return false;
  for (int row = 0; row < picture.h; ++row) {
    const auto* pixel = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(picture.pixels) +
                                                               static_cast<std::ptrdiff_t>(row) * picture.pitch);
    for (const std::uint32_t* end = pixel + picture.w; pixel != end; ++pixel) {
      if ((*pixel >> 24) != 255) return false;
    }
  }
  return true;
}

bool IsSolid(const DrawList::Batch& batch) {
  return std::ranges::all_of(batch.points, [](const DrawList::Point& point) { return point.rgba[3] == 255; });
}

bool CoversAll(const DrawList::Batch& batch, Vec2 pixels) {
  for (std::size_t corner = 0; corner + 3 < batch.points.size(); corner += 4) {
    Rect bounds = BoundsOf(batch, corner);
    // Four corners, each on a corner of the bounds: an upright rectangle.
    bool upright = true;
    for (std::size_t i = corner; i < corner + 4; ++i) {
      Vec2 at = batch.points[i].position;
      upright =
          upright && (at.x == bounds.min.x || at.x == bounds.max.x) && (at.y == bounds.min.y || at.y == bounds.max.y);
    }
    if (upright && bounds.Contains({0, 0}) && bounds.Contains(pixels)) return true;
  }
  return false;
}

double PixelsWithin(const DrawList::Batch& batch, Vec2 pixels) {
  double total = 0;
  const Rect area{{0, 0}, pixels};
  for (std::size_t corner = 0; corner + 3 < batch.points.size(); corner += 4) {
    Rect shown = BoundsOf(batch, corner).Intersection(area);
    if (!shown.IsEmpty()) total += static_cast<double>(shown.Size().x) * shown.Size().y;
  }
  return total;
}

bool IsShownShrunk(const DrawList::Batch& batch, Vec2 texels, float scale) {
  for (std::size_t corner = 0; corner + 2 < batch.points.size(); corner += 4) {
    for (std::size_t side : {corner, corner + 1}) {
      const DrawList::Point& from = batch.points[side];
      const DrawList::Point& to = batch.points[side + 1];
      float shown = (to.position - from.position).SquaredLength();
      float source = ((to.uv - from.uv) * texels).SquaredLength();
      if (shown < source * scale * scale) return true;
    }
  }
  return false;
}

// The decoders are set up here because doing so is not safe from two threads at once.
SdlGraphics::SdlGraphics(Loading loading) : loading_(loading) {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  mallopt(M_MMAP_THRESHOLD, kLargestPooledBlock);
}

// The bytes are read here and decoded wherever the policy says, so that other threads touch no port.
std::future<SdlGraphics::Decoded> SdlGraphics::StartDecoding(const Texture& texture, std::launch policy) {
  auto finish = [greyed = texture.greyed](Decoded decoded) {
    if (decoded.surface && greyed) TakeColorOut(*decoded.surface);
    decoded.opaque = decoded.surface && IsOpaque(*decoded.surface);
    return decoded;
  };
  if (texture.part && !texture.file.empty()) {
    SDL_Rect part{texture.left, texture.top, texture.width, texture.height};
    std::shared_ptr<const WholePicture> whole = WholeOf(texture.file, policy);
    return std::async(policy, [finish, part, whole, picture = *whole] {
      const std::shared_ptr<SDL_Surface>& surface = picture.get();
      return finish({surface ? Cut(*surface, part) : nullptr});
    });
  }
  std::string bytes = texture.file.empty() ? texture.bytes : Port<ResourceFiles>().Read(texture.file).value_or("");
  std::optional<SDL_Rect> part;
  if (texture.part) part = SDL_Rect{texture.left, texture.top, texture.width, texture.height};
  return std::async(policy, [finish, bytes = std::move(bytes), part] {
    SurfaceHandle surface = Decode(bytes);
    if (surface && part) surface = Cut(*surface, *part);
    return finish({std::move(surface)});
  });
}

// Decoded once for all its parts that are wanted together, such as the greyed icons of one atlas page.
std::shared_ptr<const SdlGraphics::WholePicture> SdlGraphics::WholeOf(const std::string& file, std::launch policy) {
  std::weak_ptr<const WholePicture>& known = wholes_[file];
  if (auto whole = known.lock()) return whole;
  std::string bytes = Port<ResourceFiles>().Read(file).value_or("");
  auto whole = std::make_shared<const WholePicture>(std::async(policy, [bytes = std::move(bytes)] {
                                                      return std::shared_ptr<SDL_Surface>(Decode(bytes).release(),
                                                                                          SDL_FreeSurface);
                                                    }).share());
  known = whole;
  return whole;
}

std::optional<Vec2> SdlGraphics::Measure(std::string_view bytes) {
  SurfaceHandle surface = Decode(bytes);
  return surface ? std::optional(Vec2{surface->w, surface->h}) : std::nullopt;
}

bool SdlGraphics::Prepare(const std::shared_ptr<Texture>& texture) {
  if (loading_ == Loading::WhenDrawn) return true;
  Entry& entry = EntryFor(texture);
  if (entry.uploaded || entry.failed) return true;
  if (!entry.decoding.valid()) entry.decoding = StartDecoding(*texture, std::launch::async);
  return entry.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void SdlGraphics::Release(const Texture& texture) {
  entries_.erase(&texture);
  for (const std::shared_ptr<Texture>& part : texture.greyParts) entries_.erase(part.get());
}

SdlGraphics::Entry& SdlGraphics::EntryFor(const std::shared_ptr<Texture>& texture) {
  Entry& entry = entries_[texture.get()];
  if (entry.source.expired()) entry = {texture};
  return entry;
}

SDL_Texture* SdlGraphics::Upload(SDL_Renderer& renderer, const std::shared_ptr<Texture>& texture, bool mipmapped) {
  Entry& entry = EntryFor(texture);
  bool made = false;
  if (!entry.uploaded && !entry.failed) {
    Decoded decoded;
    if (texture->coverage.empty()) {
      if (!entry.decoding.valid()) entry.decoding = StartDecoding(*texture, std::launch::deferred);
      decoded = entry.decoding.get();
    }
    if (decoded.surface) entry.uploaded = CreateTexture(renderer, decoded.surface->w, decoded.surface->h);
    if (!texture->coverage.empty()) entry.uploaded = CreateTexture(renderer, texture->width, texture->height);
    entry.failed = !entry.uploaded;
    if (entry.failed) {
      Log::MissingResource("picture", texture->file);
      return nullptr;
    }
    // Made while the texture is empty, the mipmap's room costs nothing but itself; made later, the driver copies
    // every texel of the picture to make room for it.
    if (mipmapped) {
      AddMipmap(renderer, *entry.uploaded);
      entry.mipmapped = true;
    }
    if (decoded.surface) {
      SDL_UpdateTexture(entry.uploaded.get(), nullptr, decoded.surface->pixels, decoded.surface->pitch);
      entry.opaque = decoded.opaque;
    } else {
      texture->firstChangedRow = 0;
    }
    made = true;
  }
  if (!entry.uploaded) return nullptr;
  // Shown small for the first time, after it was made.
  const bool late = mipmapped && !entry.mipmapped;
  if (late) {
    AddMipmap(renderer, *entry.uploaded);
    entry.mipmapped = true;
  }
  // The rows are taken once a frame, so the mipmap is brought up to date at most once a frame.
  SDL_Rect changed = UploadChangedRows(*texture, *entry.uploaded);
  // A glyph page's rows below its last shelf have never been taken, and the driver's mipmap spreads them into the
  // glyphs above: a mipmap made late is made again from the coverage of every row filled so far.
  if (late && !texture->coverage.empty()) changed = {0, 0, texture->width, texture->endChangedRow};
  bool updated =
      entry.mipmapped && changed.h > 0 && IsGl(renderer) && UpdateMipmapRows(*texture, *entry.uploaded, changed);
  if (entry.mipmapped && !updated && (made || changed.h > 0)) AddMipmap(renderer, *entry.uploaded);
  return entry.uploaded.get();
}

const int* SdlGraphics::IndicesFor(int quads) {
  for (int quad = static_cast<int>(indices_.size()) / kIndicesPerQuad; quad < quads; ++quad) {
    for (int corner : kQuadIndices) indices_.push_back(quad * 4 + corner);
  }
  return indices_.data();
}

void SdlGraphics::DecodeAhead(const DrawList& list) {
  for (const DrawList::Batch& batch : list.Batches()) {
    if (batch.texture->coverage.empty()) Prepare(batch.texture);
  }
}

// A batch of an opaque picture at full alpha gives the same pixels with blending as without, and is cheaper without.
bool SdlGraphics::HidesWhatIsBeneath(const DrawList::Batch& batch) const {
  auto entry = entries_.find(batch.texture.get());
  return batch.blend == Blend::Alpha && entry != entries_.end() && entry->second.opaque && IsSolid(batch);
}

// Nothing of a level moves its scenery, which is a third of what a frame draws. Copied pixel for pixel from the last
// frame's, it costs a fraction of drawing it enlarged and filtered again. A picture that moves, as the map does while
// it scrolls, is drawn as it is: a copy made every frame would only cost more.
bool SdlGraphics::DrawBackdrop(SDL_Renderer& renderer, const DrawList::Batch& batch, const SDL_Rect& area) {
  if (!SDL_RenderTargetSupported(&renderer)) return false;
  auto samePoint = [](const DrawList::Point& a, const DrawList::Point& b) {
    return a.position == b.position && a.uv == b.uv && a.rgba == b.rgba;
  };
  Backdrop& kept = backdrop_;
  if (kept.width != area.w || kept.height != area.h || kept.source.lock() != batch.texture ||
      !std::ranges::equal(kept.points, batch.points, samePoint)) {
    kept.source = batch.texture;
    kept.points = batch.points;
    kept.width = area.w;
    kept.height = area.h;
    kept.copied = false;
    return false;
  }
  counts_.backdropKept = kept.copied;
  if (!kept.copied) {
    int width = 0, height = 0;
    if (kept.copy) SDL_QueryTexture(kept.copy.get(), nullptr, nullptr, &width, &height);
    if (width != area.w || height != area.h) {
      kept.copy.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, area.w, area.h));
      if (!kept.copy) return false;
      SDL_SetTextureScaleMode(kept.copy.get(), SDL_ScaleModeNearest);
      SDL_SetTextureBlendMode(kept.copy.get(), SDL_BLENDMODE_NONE);
    }
    if (SDL_SetRenderTarget(&renderer, kept.copy.get()) != 0) {
      kept.copy.reset();
      return false;
    }
    DrawBatch(renderer, batch, HidesWhatIsBeneath(batch));
    SDL_SetRenderTarget(&renderer, nullptr);
    SDL_RenderSetViewport(&renderer, &area);
    kept.copied = true;
  }
  SDL_RenderCopy(&renderer, kept.copy.get(), nullptr, nullptr);
  return true;
}

void SdlGraphics::DrawBatch(SDL_Renderer& renderer, const DrawList::Batch& batch, bool opaque) {
  SDL_Texture* texture = entries_.at(batch.texture.get()).uploaded.get();
  SDL_SetTextureBlendMode(texture, batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD
                                   : opaque                       ? SDL_BLENDMODE_NONE
                                                                  : SDL_BLENDMODE_BLEND);
  constexpr int kStride = sizeof(DrawList::Point);
  const DrawList::Point& first = batch.points.front();
  int count = static_cast<int>(batch.points.size());
  SDL_RenderGeometryRaw(&renderer, texture, &first.position.x, kStride, reinterpret_cast<const SDL_Color*>(&first.rgba),
                        kStride, &first.uv.x, kStride, count, IndicesFor(count / 4), count / 4 * kIndicesPerQuad,
                        sizeof(int));
}

void SdlGraphics::Draw(SDL_Renderer& renderer, const DrawList& list, const SDL_Rect& area) {
  std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
  std::erase_if(wholes_, [](const auto& whole) { return whole.second.expired(); });
  DecodeAhead(list);
  const Vec2 pixels{area.w, area.h};
  counts_ = {.areaPixels = static_cast<double>(area.w) * area.h};

  // A picture that hides the whole area, such as a level's scenery, leaves nothing of the background to fill.
  std::span<const DrawList::Batch> batches = list.Batches();
  bool covered = !batches.empty() && Upload(renderer, batches.front().texture) && HidesWhatIsBeneath(batches.front()) &&
                 CoversAll(batches.front(), pixels);
  Clear(renderer, area, covered ? kBlack : list.Background());
  if (!covered && list.Background() != kBlack) counts_.filledPixels = counts_.areaPixels;
  if (covered && DrawBackdrop(renderer, batches.front(), area)) {
    counts_.opaquePixels = counts_.areaPixels;
    ++counts_.drawCalls;
    batches = batches.subspan(1);
  }

  for (const DrawList::Batch& batch : batches) {
    auto known = entries_.find(batch.texture.get());
    bool shrunk = batch.texture->mipmapped && (known == entries_.end() || !known->second.mipmapped) &&
                  IsShownShrunk(batch, {batch.texture->width, batch.texture->height}, kShrunkScale);
    if (!Upload(renderer, batch.texture, shrunk)) continue;
    const bool opaque = HidesWhatIsBeneath(batch);
    DrawBatch(renderer, batch, opaque);
    ++counts_.drawCalls;
    counts_.quads += static_cast<int>(batch.points.size() / 4);
    (opaque ? counts_.opaquePixels : counts_.blendedPixels) += PixelsWithin(batch, pixels);
  }
}

}  // namespace popcove::platform
