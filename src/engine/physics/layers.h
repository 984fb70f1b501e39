// Collision layers. Every object is on one, from 0 to 31 (Object::Layer).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace popcove {

inline constexpr int kLayerCount = 32;

// The set of layers that a query looks at.
class LayerMask {
 public:
  constexpr LayerMask() = default;

  static constexpr LayerMask All() { return ~LayerMask(); }
  // Takes numbers or enumerators: LayerMask::Of(9, 17).
  static constexpr LayerMask Of(auto... layers) { return LayerMask(((1u << static_cast<int>(layers)) | ...)); }
  // Empty, and an error, for a name that no layer has.
  static LayerMask Named(std::string_view name);

  constexpr bool Contains(int layer) const { return (bits_ >> layer & 1) != 0; }
  constexpr std::uint32_t Bits() const { return bits_; }
  constexpr LayerMask operator~() const { return LayerMask(~bits_); }
  constexpr LayerMask operator|(LayerMask other) const { return LayerMask(bits_ | other.bits_); }

 private:
  constexpr explicit LayerMask(std::uint32_t bits) : bits_(bits) {}

  std::uint32_t bits_ = 0;
};

// The game's layer table. It lasts for the whole run.
namespace Layers {

void Name(int layer, std::string name);
// -1 for a name that no layer has.
int Find(std::string_view name);

// Colliders have contacts only where their layers have been allowed to; at first none are.
void AllowContacts(int layerA, int layerB, bool allowed = true);
LayerMask ContactsOf(int layer);

}  // namespace Layers
}  // namespace popcove
