/*
 * Decodes the line and encodes ever longer prefixes of it, so "né" gives "", "n" and "né".
 */
#include "ui/guide/typewriter.h"

#include "engine/base/text.h"

namespace popcove {

std::vector<std::string> TypewriterSteps(std::string_view line) {
  const std::u32string characters = DecodeUtf8(line);
  std::vector<std::string> steps;
  // Stops one short of the full length, as the line itself is added last; an empty line gives one
  // empty step.
  for (std::size_t shown = 0; shown < characters.size(); ++shown) {
    steps.push_back(EncodeUtf8(std::u32string_view(characters).substr(0, shown)));
  }
  steps.emplace_back(line);
  return steps;
}

}  // namespace popcove
