// The art packer's command line. See docs/art.md.
#include <fmt/core.h>

#include <span>

#include "art_packer/atlas.h"
#include "art_packer/raster.h"
#include "art_packer/sheet.h"

namespace popcove::art {
namespace {

using Arguments = std::span<const std::string>;

constexpr const char* kUsage =
    "usage: art_packer --atlas FOLDER RESOURCE_DIR DEPFILE\n"
    "       art_packer --check FOLDER...\n"
    "       art_packer --sheet OUT.png [--zoom N] [--background COLOUR] FILE_OR_DIR...";

std::string EscapedForDepfile(const Path& file) {
  std::string escaped;
  for (char letter : absolute(file).string()) {
    if (letter == ' ' || letter == '#') escaped += '\\';
    if (letter == '$') escaped += '$';
    escaped += letter;
  }
  return escaped;
}

void BuildAtlas(const Path& folder, const Path& resourceFolder, const Path& depfile) {
  SourceSet sources;
  AddAtlasSources(sources, folder);
  sources.RequireUniqueNames();
  // The last part of the path names the atlas, so FOLDER must not end in a slash: the filename of
  // "art/ui/" is empty.
  const std::string atlas = folder.filename();
  WriteAtlas(atlas, sources.Drawings(), resourceFolder);

  // The sources include the fragments that drawings pulled in, so an edit to a shared fragment
  // rebuilds the atlas too. The rule is written last, when WriteAtlas has returned without
  // throwing.
  std::string rule = EscapedForDepfile(resourceFolder / "Art" / (atlas + ".json")) + ":";
  for (const Path& file : sources.FilesRead()) rule += " " + EscapedForDepfile(file);
  WriteAtomically(depfile, rule + "\n");
}

// Sprite paths are global, and each atlas is built without seeing the others.
void CheckAtlases(Arguments folders) {
  SourceSet sources;
  for (const std::string& folder : folders) AddAtlasSources(sources, folder);
  sources.RequireUniqueNames();
  PruneCache();
}

void BuildSheet(const Path& png, Arguments arguments) {
  SourceSet sources;
  double zoom = 1;
  std::string background = "#8fa3b3";
  for (size_t i = 0; i < arguments.size(); ++i) {
    const Path argument = arguments[i];
    // Guards the ++i below, which takes the value out of the loop's sight so that it is not read
    // as a file.
    const bool hasValue = i + 1 < arguments.size();
    if (argument == "--zoom" && hasValue) {
      zoom = std::stod(arguments[++i]);
    } else if (argument == "--background" && hasValue) {
      background = arguments[++i];
    } else if (is_directory(argument)) {
      sources.AddFolder(argument);
    } else {
      // A loose file is labelled by its bare name. Two files called close.svg in different folders
      // may both appear, since a sheet does not require unique names.
      sources.AddFile(argument, argument.stem());
    }
  }
  WriteSheet(sources.Drawings(), zoom, background, png);
}

void RunCommand(Arguments arguments) {
  const std::string mode = arguments.empty() ? "" : arguments[0];
  if (mode == "--atlas" && arguments.size() == 4) return BuildAtlas(arguments[1], arguments[2], arguments[3]);
  if (mode == "--check") return CheckAtlases(arguments.subspan(1));
  if (mode == "--sheet" && arguments.size() > 2) return BuildSheet(arguments[1], arguments.subspan(2));
  throw std::runtime_error(kUsage);
}

}  // namespace
}  // namespace popcove::art

int main(int argc, char** argv) try {
  // The vector is a temporary that lives until this statement ends, so the span into it stays
  // valid for the whole command.
  popcove::art::RunCommand(std::vector<std::string>(argv + 1, argv + argc));
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
