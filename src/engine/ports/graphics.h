#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace popcove {

struct Texture;

// The platform's store of pictures. It loads a texture by itself when a draw list first uses it.
class Graphics {
 public:
  virtual ~Graphics() = default;

  // The size in pixels of the picture in a PNG or JPEG file; none when it cannot be decoded.
  virtual std::optional<Vec2> Measure(std::string_view bytes) = 0;
  // Starts loading in the background, and tells whether the texture can now be drawn without a long wait.
  virtual bool Prepare(const std::shared_ptr<Texture>& texture) = 0;
  // Frees the pixels. Drawing the texture again brings them back.
  virtual void Release(const Texture& texture) = 0;
};

}  // namespace popcove
