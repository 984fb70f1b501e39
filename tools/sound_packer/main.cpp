// Renders one recipe or score into a sound file. The formats are described in docs/sound.md.
#include <cstdio>
#include <exception>
#include <string>

#include "piece.h"
#include "sox.h"

int main(int argc, char** argv) {
  using namespace popcove::sound;
  if (argc != 3) {
    std::fputs("usage: sound_packer SOURCE.recipe|SOURCE.score OUTPUT.wav|OUTPUT.ogg\n", stderr);
    return 2;
  }
  try {
    const std::string source = argv[1];
    Piece piece;
    (source.ends_with(".score") ? ReadScore : ReadRecipe)(ReadScript(source), piece);
    Encode(Render(piece), argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "sound_packer: %s\n", error.what());
    return 1;
  }
}
