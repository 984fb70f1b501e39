/*
 * Builds a design through chained calls that fill its lists, then files it in the catalog. Parents
 * and tracks name their parts until RigEntry calls Link, which turns the names into indices once
 * the lists are complete. That is why a parent may be listed after its child.
 */
#include "engine/anim/rig_design.h"

#include "engine/base/catalog.h"

namespace popcove {

RigDesign& RigDesign::Part(std::string name, std::string picture, PartRest rest) {
  parts_.push_back({std::move(name), std::move(picture), std::move(rest)});
  return *this;
}

RigDesign& RigDesign::Skin(std::string name, std::string text, OrderedMap<std::string, std::string> pictures) {
  skins_.push_back({std::move(name), std::move(text), std::move(pictures)});
  return *this;
}

RigDesign& RigDesign::Animation(std::string name, Clip clip) {
  animations_.push_back({std::move(name), std::move(clip), {}});
  return *this;
}

RigDesign& RigDesign::StartWith(std::string animation) {
  starting_ = std::move(animation);
  return *this;
}

int RigDesign::IndexOf(std::string_view part) const {
  auto found = std::ranges::find(parts_, part, &PartData::name);
  return found == parts_.end() ? kNoPart : static_cast<int>(found - parts_.begin());
}

void RigDesign::Link(std::string_view path) {
  auto indexOf = [&](const std::string& part, bool required) {
    int index = IndexOf(part);
    if (index == kNoPart && required) Log::MissingResource("rig part", fmt::format("{}: {}", path, part));
    return index;
  };
  for (PartData& part : parts_) {
    part.parent = indexOf(part.rest.parent, !part.rest.parent.empty());
    // Parents are linked in list order, so a ring shows up at its last part. With a under b and b
    // under a, the walk from a ends at b, which has no parent yet; the walk from b goes through a
    // and back to b.
    for (int above = part.parent; above != kNoPart; above = parts_[above].parent) {
      if (&parts_[above] == &part) Log::Fatal(fmt::format("{}: the part {} hangs from itself", path, part.name));
    }
  }
  for (AnimationData& animation : animations_) {
    for (const Track& track : animation.clip.Tracks()) {
      // One index for each track, in track order. An optional part that is not found stays
      // kNoPart, and posing skips its track.
      animation.parts.push_back(indexOf(track.path, animation.clip.NeedsEveryChild()));
    }
  }
}

RigEntry::RigEntry(std::string path, RigDesign design) {
  design.Link(path);
  Catalog<RigDesign>::Add(std::move(path), std::move(design));
}

}  // namespace popcove
