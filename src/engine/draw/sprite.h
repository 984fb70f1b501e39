#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace popcove {

struct Texture;

// Art and the interface are measured in units; this many of them make one world unit.
inline constexpr float kUnitsPerWorldUnit = 100;

// The edges of a nine-slice, which keep their size when the picture is stretched.
struct Borders {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const Borders&) const = default;
};

// A picture, as a value that is cheap to copy and compare. Its pixels are loaded when it is first drawn.
// Looking one up reads the resources, so keep paths in constants, not sprites.
class Sprite {
 public:
  struct Data {
    std::string path;
    std::shared_ptr<Texture> texture;
    Rect uv;
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    Borders border;
  };

  Sprite() = default;
  // Such as "kit/panel". A missing one is an error and gives the empty sprite, as an empty path quietly does.
  explicit Sprite(std::string_view path);
  // The same without the error.
  static Sprite Find(std::string_view path);
  // From the contents of a PNG or JPEG file, a unit for each pixel. Empty when they are neither.
  static Sprite FromBytes(std::string bytes);
  // Plain white, for filling shapes with a colour.
  static const Sprite& White();
  // The paths that start with a prefix, sorted.
  static std::vector<std::string> Paths(std::string_view prefix = {});

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  const std::string& Path() const { return Read().path; }
  // The last part of the path.
  std::string Name() const { return Path().substr(Path().rfind('/') + 1); }
  // In units.
  Vec2 Size() const { return Read().size; }
  Vec2 WorldSize() const { return Size() / kUnitsPerWorldUnit; }
  // A fraction of the size, from the lower left corner.
  Vec2 Pivot() const { return Read().pivot; }
  // In world units, with the pivot at the origin.
  Rect WorldRect() const { return {-WorldSize() * Pivot(), WorldSize() * (Vec2{1, 1} - Pivot())}; }
  const Borders& Border() const { return Read().border; }

  const std::shared_ptr<Texture>& Page() const { return Read().texture; }
  // Where a point of the picture lies on its page; (0, 0) is the picture's lower left corner, (1, 1) its upper right.
  Vec2 Uv(Vec2 fraction) const { return Read().uv.At(fraction); }

 private:
  explicit Sprite(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

  static const Data& Nothing();
  const Data& Read() const { return data_ ? *data_ : Nothing(); }

  std::shared_ptr<const Data> data_;
};

}  // namespace popcove
