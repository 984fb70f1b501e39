// Turns SVG sources, with their variants and includes, into plain drawings. docs/art.md describes the notation.
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "art_packer/files.h"

namespace popcove::art {

// One sprite, ready to rasterise. Lengths are in SVG units.
struct Drawing {
  std::string name;
  Path file;
  std::string svg;
  double width = 0;
  double height = 0;
  double scale = 0;
  std::array<double, 2> pivot{};   // fractions of the size, from the bottom left
  std::array<double, 4> border{};  // left, top, right, bottom
};

class SourceSet {
 public:
  void Add(Drawing drawing) { drawings_.push_back(std::move(drawing)); }
  // Adds the sprites of one source, whose own sprite path is `name`.
  void AddFile(const Path& file, const std::string& name);
  // Adds every source below `folder` that is not a fragment, named by its path from there.
  void AddFolder(const Path& folder);
  void RequireUniqueNames() const;

  const std::vector<Drawing>& Drawings() const { return drawings_; }
  const std::set<Path>& FilesRead() const { return filesRead_; }

 private:
  std::vector<Drawing> drawings_;
  std::set<Path> filesRead_;
};

}  // namespace popcove::art
