// How popups arrive.
#include "engine/anim/clip.h"

namespace popcove {
namespace {

// Only the panel springs: the popup's root fills the screen and carries the backdrop.
const ClipEntry kSpringIn("Anim/Menu-new", Clip()
                                               .Squash("Panel", {{0, {0.6f, 0.6f}},
                                                                 {0.16f, {1.05f, 1.08f}, Ease::OutQuad},
                                                                 {0.26f, {0.99f, 0.97f}},
                                                                 {0.35f, {1, 1}}})
                                               .GroupAlpha("Panel", {{0, 0}, {0.1f, 1, Ease::OutQuad}})
                                               .WherePresent());

}  // namespace
}  // namespace popcove
